// The sign-in page: the management console's address, the account and the
// password. Skipped when the service already holds a signed-in account.
#pragma once

#include <json/json.h>

#include <QWidget>

#include <atomic>
#include <cstdint>

#include "pages/wizard-page.h"

class QLineEdit;
class QuorButton;
class QuorIconButton;

// GUI thread only. Requests go to the controller through the hub; the page waits
// for each answer in the loading mask.
class PmxLoginPage : public QWidget, public WizardPage {
  Q_OBJECT

 public:
  explicit PmxLoginPage(QWidget* parent = nullptr);

  // Asks the service whether an account is signed in and, when one is, cancels
  // any restore and moves straight on. Always true.
  bool initializePage() override;
  // Forgets the sign-in and empties the form.
  void cleanUpPage() override;
  // Whether the last sign-in succeeded.
  bool validatePage() override;

  // Marks `edit` as wrong (or not) for the style sheet and repaints it.
  static void setLineEditError(QLineEdit* edit, bool error);

  QLineEdit* addressEdit() const { return address_; }
  QLineEdit* accountEdit() const { return account_; }
  QLineEdit* passwordEdit() const { return password_; }

 signals:
  void sigChangeToNextPage();
  void sigChangeToPreviousPage();
  void sigCheckLogin();
  void sigCancelRestore();
  void sigPmxLoginWithPassword(Json::Value request);

 public slots:
  void slotLoginBtnClicked();
  void slotChangePasswordVisible();
  void slotCheckLoginDone(uint64_t code, Json::Value userInfo);
  void slotPmxLoginWithPasswordDone(Json::Value reply);

 protected:
  // Return and Enter click Next.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Marks the empty edits; true when all three hold text.
  bool checkInput();
  // Sends the sign-in and waits; resends once without the certificate check
  // when the user accepted an untrusted certificate.
  void startAuthing(bool untrusted);
  void showMessageSheet(int type, const QString& text);

  QLineEdit* address_;
  QLineEdit* account_;
  QLineEdit* password_;
  QuorIconButton* showPassword_;
  QuorButton* next_;
  std::atomic<bool> signedIn_{false};
  bool retryUntrusted_ = false;
  bool alreadySignedIn_ = false;
};
