// The wizard's top-level owner: it starts the controller thread, wires the
// signal hub, runs the permission screens and, once they pass, opens the main
// window.
#pragma once

#include <json/json.h>

#include <QObject>
#include <QPointer>

#include <string>

#include "privilege/privilege-wizard.h"

class QThread;
class Wizard;
class WizardController;
class WizardDataModel;

// Lives from start-up until the process ends. It also sends the permission
// screens' requests again when the service cannot be reached: every
// `retryIntervalMs`, up to 119 times in a row, after which it tells the user
// and quits. GUI thread only.
class ClientManager : public QObject {
  Q_OBJECT

 public:
  // Talks to the service on `socketPath`.
  ClientManager(std::string socketPath, int retryIntervalMs);
  // Stops the controller thread and deletes what it made.
  ~ClientManager() override;

  // Starts the controller thread, connects it to the hub and starts the
  // permission checks. Call once.
  void startApplication();

  // How many failed requests in a row may still be sent again.
  static constexpr int kMaxRetries = 119;

  Wizard* wizard() const { return wizard_; }
  PrivilegeWizard* privilegeWizard() const { return privilege_; }
  int failureCount() const { return failures_; }

 signals:
  void sigQueryService(const QObject* sender, const Json::Value& request);
  void sigQueryServiceDone(const QObject* sender, const Json::Value& response);
  void sigShowFirstPage();

 public slots:
  // All checks passed: the main window replaces the permission window.
  void slotPrivilegeWizardIsPass();
  // An answer: the failure count starts again, the answer goes to the screens.
  void slotQueryServiceDone(const QObject* sender, const Json::Value& response);
  // A request that did not reach the service: sent again after the interval,
  // or, after the last retry, the user is told and the wizard quits.
  void slotQueryServiceFailed(const QObject* sender, const Json::Value& request);

 private:
  Wizard* wizard_ = nullptr;
  WizardController* controller_ = nullptr;
  WizardDataModel* model_ = nullptr;
  QThread* thread_ = nullptr;
  QPointer<PrivilegeWizard> privilege_;
  bool passed_ = false;
  int failures_ = 0;
  const std::string socketPath_;
  const int retryIntervalMs_;
};
