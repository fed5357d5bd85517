/*
 * Builds the sign-in page: address, account and password fields in a grid, a show-password toggle
 * inside the password field, and a foot bar with a hidden Back and Next. initializePage asks the
 * hub whether a session already exists; if it does, the page moves straight on. Next checks that
 * no field is empty, sends the credentials and waits under the mask. slotPmxLoginWithPasswordDone
 * records the outcome in signedIn_ or retryUntrusted_, which startAuthing reads once the mask
 * returns. An accepted certificate leads to one resend with untrusted certificates allowed.
 * validatePage passes only when signedIn_ is set.
 */
#include "pages/pmx-login-page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "base/client-error.h"
#include "common/display-helpers.h"
#include "common/certificate-sheet.h"
#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "quorkit/dpi-info.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"

namespace {

// A label of fixed size 246 by 24 (scaled), set in the grid's left column.
QLabel* fieldLabel(int textId, QWidget* parent) {
  auto* label = new QLabel(StrTable::LoadStr(textId), parent);
  label->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  label->setFixedSize(dpiScaled(246), dpiScaled(24));
  return label;
}

QLineEdit* fieldEdit(const QString& name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setStyleSheet(getStyleSheet(QStringLiteral("component.lineedit")));
  edit->setFixedSize(dpiScaled(360), dpiScaled(32));
  return edit;
}

}  // namespace

PmxLoginPage::PmxLoginPage(QWidget* parent) : QWidget(parent) {
  auto* title = new QLabel(StrTable::LoadStr(177), this);
  title->setStyleSheet(getStyleSheet(QStringLiteral("text_15px_grey_tier1")));
  title->setFixedWidth(dpiScaled(780));

  address_ = fieldEdit(QStringLiteral("address"), this);
  account_ = fieldEdit(QStringLiteral("account"), this);
  password_ = fieldEdit(QStringLiteral("password"), this);
  password_->setEchoMode(QLineEdit::Password);

  // The toggle is a child of the password edit and is laid out inside it by a layout on the edit
  // itself, against its right edge with a 6 px inset.
  showPassword_ = new QuorIconButton(QStringLiteral("icn_preview"), password_);
  showPassword_->setFixedSize(dpiScaled(24), dpiScaled(24));
  auto* inside = new QHBoxLayout(password_);
  inside->setSpacing(0);
  inside->setContentsMargins(0, 0, dpiScaled(6), 0);
  inside->addStretch(1);
  inside->addWidget(showPassword_, 0, Qt::AlignVCenter);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(dpiScaled(60), 0, 0, 0);
  grid->setAlignment(Qt::AlignTop);
  grid->setVerticalSpacing(dpiScaled(6));
  // Label texts pair with the edits by index: row 0 is the address, row 1 the account, row 2 the
  // password.
  const int labels[] = {130, 127, 131};
  QLineEdit* const edits[] = {address_, account_, password_};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(fieldLabel(labels[row], this), row, 0, Qt::AlignVCenter);
    grid->addWidget(edits[row], row, 1);
  }

  next_ = new QuorButton(StrTable::LoadStr(305), 0, this);
  next_->setFocusPolicy(Qt::StrongFocus);
  next_->setFixedSize(dpiScaled(100), dpiScaled(32));
  // Sign-in is the first step: there is nothing to go back to.
  auto* back = new QuorButton(StrTable::LoadStr(0), 1, this);
  back->setFocusPolicy(Qt::StrongFocus);
  back->setFixedSize(dpiScaled(100), dpiScaled(32));
  back->hide();
  // Still connected, though hidden, so showing it is enough to enable going back.
  connect(back, &QPushButton::clicked, this, &PmxLoginPage::sigChangeToPreviousPage);
  auto* footbar = new QuorFootbar(this);
  footbar->pushRightWidget(back);
  footbar->pushRightWidget(next_);
  footbar->init();
  footbar->setMargins(dpiScaled(24), dpiScaled(14), dpiScaled(24), dpiScaled(14));
  footbar->setSpacing(dpiScaled(12));
  footbar->setFixedSize(dpiScaled(900), dpiScaled(60));

  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addSpacing(dpiScaled(16));
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addSpacing(dpiScaled(16));
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addWidget(footbar);
  setFixedSize(dpiScaled(900), dpiScaled(471));

  connect(next_, &QPushButton::clicked, this, &PmxLoginPage::slotLoginBtnClicked);
  connect(showPassword_, &QToolButton::clicked, this, &PmxLoginPage::slotChangePasswordVisible);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &PmxLoginPage::sigCheckLogin, hub, &GlobalConnecter::sigCheckLogin);
  connect(this, &PmxLoginPage::sigCancelRestore, hub, &GlobalConnecter::sigCancelRestore);
  connect(this, &PmxLoginPage::sigPmxLoginWithPassword, hub, &GlobalConnecter::sigPmxLoginWithPassword);
  connect(hub, &GlobalConnecter::sigCheckLoginDone, this, &PmxLoginPage::slotCheckLoginDone);
  connect(hub, &GlobalConnecter::sigPmxLoginWithPasswordDone, this, &PmxLoginPage::slotPmxLoginWithPasswordDone);
}

bool PmxLoginPage::initializePage() {
  emit sigCheckLogin();
  // The flag is read after showMask returns, by which time slotCheckLoginDone has hidden the mask
  // and set alreadySignedIn_.
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(39));
  if (alreadySignedIn_) {
    // Set so that validatePage passes for this automatic move.
    signedIn_ = true;
    emit sigCancelRestore();
    emit sigChangeToNextPage();
  }
  return true;
}

void PmxLoginPage::cleanUpPage() {
  alreadySignedIn_ = false;
  signedIn_ = false;
  address_->clear();
  account_->clear();
  password_->clear();
}

bool PmxLoginPage::validatePage() { return signedIn_; }

// Qt does not restyle a widget when a dynamic property changes. Unpolish and polish make rules
// keyed on the "error" property apply at once.
void PmxLoginPage::setLineEditError(QLineEdit* edit, bool error) {
  edit->setProperty("error", error);
  edit->style()->unpolish(edit);
  edit->style()->polish(edit);
  edit->update();
}

// Marks every field instead of stopping at the first empty one, and clears the mark on filled
// ones. Example: address filled, account and password empty marks two fields and returns false.
bool PmxLoginPage::checkInput() {
  bool complete = true;
  for (QLineEdit* edit : {address_, account_, password_}) {
    const bool empty = edit->text().isEmpty();
    setLineEditError(edit, empty);
    complete = complete && !empty;
  }
  return complete;
}

void PmxLoginPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    next_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PmxLoginPage::slotLoginBtnClicked() {
  if (checkInput()) startAuthing(false);
}

void PmxLoginPage::startAuthing(bool untrusted) {
  // Both flags are cleared first, so an outcome left from an earlier attempt is never read after
  // the wait.
  signedIn_ = false;
  retryUntrusted_ = false;
  Json::Value request(Json::objectValue);
  request["cms_address"] = address_->text().toStdString();
  // false on the first attempt; only the resend after an accepted certificate passes true.
  request["ssl_allow_untrust"] = untrusted;
  request["user"] = account_->text().toStdString();
  request["pwd"] = password_->text().toStdString();
  emit sigPmxLoginWithPassword(request);
  // Returns only after the reply slot has hidden the mask, so the two flags hold the reply's
  // outcome when they are read below.
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(106));
  // The resend starts only after this wait ended, so waits never nest.
  if (signedIn_)
    emit sigChangeToNextPage();
  else if (retryUntrusted_)
    startAuthing(true);
}

// Any code other than Success counts as not signed in; the user information is not used.
void PmxLoginPage::slotCheckLoginDone(uint64_t code, Json::Value userInfo) {
  Q_UNUSED(userInfo);
  WizardUtility::getInstance()->hideMask();
  alreadySignedIn_ = code == Recovery::Success;
}

void PmxLoginPage::slotPmxLoginWithPasswordDone(Json::Value reply) {
  // Only an object reply whose "error" is an object yields a code, and only if it fits an unsigned
  // 64-bit value; otherwise the code is 0. Example: {"error":{"code":5}} gives 5.
  const Json::Value& codeValue = reply.isObject() && reply["error"].isObject() ? reply["error"]["code"] : Json::Value();
  const uint64_t code = codeValue.isUInt64() ? codeValue.asUInt64() : 0;
  WizardUtility::getInstance()->hideMask();
  switch (code) {
    case Recovery::Success:
      signedIn_ = true;
      break;
    case Recovery::InternalError:
    case Recovery::ConnectionError:
    case Recovery::GeneralError:
      // The three connection-type failures share one message.
      showMessageSheet(QuorMessageSheet::Information, StrTable::LoadStr(133));
      break;
    case Recovery::VerifyPeerCertificate: {
      Json::Value certificate = reply["error"]["certificate"];
      // Only Apply sets the flag, which makes startAuthing resend; any other choice leaves both
      // flags false, and the page stays.
      if (showCertificateInfoSheet(certificate, parentWidget()) == QMessageBox::Apply) retryUntrusted_ = true;
      break;
    }
    case Recovery::WrongAccountOrPassword:
      showMessageSheet(QuorMessageSheet::Information, StrTable::LoadStr(168));
      break;
    default:
      // Any other code is shown as a warning with its error text.
      showWarningMsg(StrTable::LoadStr(155), Recovery::toErrorMsg(code), parentWidget(), false);
  }
}

void PmxLoginPage::showMessageSheet(int type, const QString& text) {
  const QString wrapped = DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">")) + text +
                          QStringLiteral("</div>");
  // The sheet is placed over the parent widget when there is one, and over the page itself
  // otherwise.
  QWidget* over = parentWidget() ? parentWidget() : this;
  QuorMessageSheet sheet(static_cast<QuorMessageSheet::MessageType>(type), wrapped, MsgBoxCustomBtnText{}, over);
  sheet.setSpacing(0, 0, 0, 30);
  sheet.setWidth(480);
  sheet.setLayoutMargins(24, 28, 24, 14);
  sheet.setButtonBoxSpacing(12);
  // Darkens the window behind the sheet with black at alpha 153 of 255, about 60 % opaque.
  QuorMask::createMask(&sheet, over->window(), QColor(0, 0, 0, 153));
  // exec runs the sheet modally, so the call returns only once it is closed.
  sheet.exec();
}

void PmxLoginPage::slotChangePasswordVisible() {
  // The echo mode and the icon are switched together, so the icon always follows the current mode.
  if (password_->echoMode() == QLineEdit::Password) {
    password_->setEchoMode(QLineEdit::Normal);
    showPassword_->setAllIcon(QStringLiteral("icn_nonpreview"));
  } else {
    password_->setEchoMode(QLineEdit::Password);
    showPassword_->setAllIcon(QStringLiteral("icn_preview"));
  }
}
