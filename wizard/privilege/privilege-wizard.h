// The window of the three permission screens: full disk access, the security
// policy and the kernel extension, checked in that order before the main
// window exists.
#pragma once

#include <json/json.h>

#include <QStackedWidget>

#include <string>

class FullDiskAccessWidget;
class KernelExtensionWidget;
class SecureLevelWidget;

// Created hidden; it shows itself only when a check fails, on the screen of
// that check. When all three pass it emits sigIsComplete(). GUI thread only.
class PrivilegeWizard : public QStackedWidget {
  Q_OBJECT

 public:
  // The empty window, connected to the hub.
  explicit PrivilegeWizard(QWidget* parent = nullptr);
  ~PrivilegeWizard() override;

  // Asks the service for the OS version, the first request of the wizard.
  void init();
  // Builds and chains the screens for the version in `reply` and starts the
  // first check. A version that cannot be read leaves nothing to check: the
  // user is told under the product title and the wizard quits.
  void initWizard(const Json::Value& reply);
  // Brings the window to the front, past other applications' windows.
  void forceMaximizeAndRaise();

  // The major version of an OS version text: the number before the first "."
  // (the whole text without one). False when it is not a number.
  static bool parseMajorVersion(const std::string& version, int* major);

  const std::string& osVersion() const { return osVersion_; }
  FullDiskAccessWidget* fullDiskAccessWidget() const { return fullDiskAccess_; }
  SecureLevelWidget* secureLevelWidget() const { return secureLevel_; }
  KernelExtensionWidget* kernelExtensionWidget() const { return kernelExtension_; }

 signals:
  void sigCheckComplete();
  void sigIsComplete();
  void sigNotComplete();
  void sigQueryService(const QObject* sender, const Json::Value& request);

 public slots:
  void slotQueryServiceDone(const QObject* sender, const Json::Value& reply);
  // Makes `page` current and shows the window.
  void slotShowWidget(QWidget* page);
  // Closes the window and starts the shut-down program ("shutdown_program"),
  // detached: the wizard does not wait for it.
  void slotShutdownButtonClicked();

 private:
  FullDiskAccessWidget* fullDiskAccess_ = nullptr;
  KernelExtensionWidget* kernelExtension_ = nullptr;
  SecureLevelWidget* secureLevel_ = nullptr;
  std::string osVersion_;
};
