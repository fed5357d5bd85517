/*
 * Builds the fixed-size main window, whose page stack holds one page per WizardPageId at the index
 * equal to that id, plus a title row with the user menu and a screen-top menu bar. Pages ask for
 * steps by signal; slotChangeToNextPage validates the current page, asks WizardPageHelper for the
 * next id and records the index it leaves in history_, which slotChangeToPrevPage pops. The hub's
 * first-page signal cleans every page and lays the window out again, and the close event asks
 * before a cancellable restore is dropped.
 */
#include "window/wizard.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "base/socket-message-mask.h"
#include "common/display-helpers.h"
#include "hub/global-connecter.h"
#include "log/log.h"
#include "pages/device-version-page.h"
#include "pages/list-device-page.h"
#include "pages/migrate-tutorial-page.h"
#include "pages/multiple-container-mapping-page.h"
#include "pages/pmx-login-page.h"
#include "pages/recovery-progress-page.h"
#include "pages/recovery-summary-page.h"
#include "pages/welcome-page.h"
#include "quorkit/dpi-info.h"
#include "quorkit/image-manager.h"
#include "quorkit/quor-mask.h"
#include "quorkit/quor-message-sheet.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/style-manager.h"
#include "settings/wizard-settings.h"
#include "strings/str-table.h"
#include "utility/wizard-utility.h"
#include "window/about-window-container.h"
#include "window/term-policy-widget.h"
#include "window/user-info-widget.h"
#include "window/wizard-page-helper.h"

namespace {

constexpr const char* COMPONENT = "wizard_debug";

// Null for a null widget or one that is not a WizardPage.
WizardPage* asPage(QWidget* widget) { return dynamic_cast<WizardPage*>(widget); }

// Takes every item out of `layout`, front to back: widgets are hidden, nested
// layouts emptied the same way; no widget is deleted.
void emptyLayout(QLayout* layout) {
  // takeAt(0) returns null once the layout is empty, ending the loop; hidden widgets keep their
  // parent, so they can be laid again later.
  while (QLayoutItem* item = layout->takeAt(0)) {
    if (QWidget* widget = item->widget()) widget->hide();
    if (QLayout* nested = item->layout()) {
      emptyLayout(nested);
      delete nested;  // the layout item of a nested layout is the layout itself
      continue;
    }
    delete item;
  }
}

}  // namespace

Wizard::Wizard(QWidget* parent) : QWidget(parent) {
  initializeUI();
  connectSignal();
}

// about_, welcome_ and menuBar_ were created without a parent, so no Qt parent deletes them; the
// stack's pages, the title and the button go with this widget's tree.
Wizard::~Wizard() {
  // A title row never laid (no first page was shown) belongs to no layout.
  if (titleRow_ && !titleRow_->parent()) delete titleRow_;
  delete about_;
  delete welcome_;
  delete menuBar_;
}

void Wizard::initializeUI() {
  about_ = new AboutWindowContainer;
  about_->setFixedSize(dpiScaled(480), dpiScaled(273));
  about_->hide();

  setObjectName(QStringLiteral("WIZARD"));
  setFixedSize(dpiScaled(900), dpiScaled(551));
  setStyleSheet(DPIinfo::getScaledStyleSheet(QStringLiteral("QWidget#WIZARD { background-color: white; }")));

  title_ = new QLabel(this);
  title_->setStyleSheet(getStyleSheet(QStringLiteral("wizard_title_label")));
  title_->setFixedSize(dpiScaled(748), dpiScaled(24));

  // Without a parent the bar is the application's menu bar at the top of the
  // screen, as Mac programs have it; the About action goes to the application
  // menu.
  menuBar_ = new QMenuBar(nullptr);
  QMenu* help = menuBar_->addMenu(StrTable::LoadStr(290));
  help->addAction(StrTable::LoadStr(290), this, &Wizard::slotOpenOnlineHelp);
  QAction* about = help->addAction(StrTable::LoadStr(291), this, &Wizard::slotShowAboutWindows);
  about->setMenuRole(QAction::AboutQtRole);

  userButton_ = new QuorIconButton(this);
  // A placeholder letter until updateLoginInfo sets the user's initial.
  userButton_->setText(QStringLiteral("U"));
  userButton_->setFixedSize(dpiScaled(24), dpiScaled(24));
  userButton_->setStyleSheet(getStyleSheet(QStringLiteral("user_icon")));
  userButton_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(userButton_);
  menu->setObjectName(QStringLiteral("SettingMenu"));
  // arg fills the lowest %-marker of that style with 48px before the border style is appended.
  menu->setStyleSheet(getStyleSheet(QStringLiteral("component.menu_custom_item_height")).arg(QStringLiteral("48px")) +
                      getStyleSheet(QStringLiteral("menu_with_border")));
  menu->setMinimumWidth(dpiScaled(300));
  // True keeps the e-mail line out; the QWidgetAction below takes ownership of this parentless
  // widget.
  userInfo_ = new UserInfoWidget(true);
  userInfo_->setFixedWidth(dpiScaled(300));
  auto* userAction = new QWidgetAction(menu);
  userAction->setDefaultWidget(userInfo_);
  menu->addAction(userAction);
  menu->addSeparator();
  menu->addAction(StrTable::LoadStr(172), this, &Wizard::slotLogout);
  menu->addSeparator();
  auto* legalAction = new QWidgetAction(menu);
  legalAction->setDefaultWidget(new TermPolicyWidget);
  menu->addAction(legalAction);
  userButton_->setMenu(menu);

  firstPage_ = new PmxLoginPage;
  welcome_ = new WelcomePage;
  // The order must match WizardPageId, since the stack index is used as the page id by getTitle,
  // by getNextID's results and in history_; welcome_ is built but not put in the stack.
  QWidget* const pages[] = {firstPage_,
                            new ListDevicePage,
                            new DeviceVersionPage,
                            new MultipleContainerMappingPage,
                            new RecoverySummaryPage,
                            new RecoveryProgressPage,
                            new MigrateTutorialPage};
  stack_ = new QStackedWidget(this);
  stack_->setFixedSize(dpiScaled(900), dpiScaled(471));
  for (QWidget* page : pages) stack_->addWidget(page);
  stack_->setCurrentIndex(kPmxLoginPageId);

  initUserTitleLayout();
  userButton_->hide();

  // Starts empty; updateWizardUI fills it with the title row and the stack when the first page is
  // shown.
  mainLayout_ = new QVBoxLayout(this);
  mainLayout_->setContentsMargins(0, 0, 0, 0);
  mainLayout_->setSpacing(0);

  setWindowTitle(StrTable::LoadStr(155));
  setWindowIcon(QIcon(getGlobalImage(QStringLiteral("icn_recovery_tool"), 0)));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::NonModal);
}

void Wizard::connectSignal() {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(this, &Wizard::sigLogoutRecovery, hub, &GlobalConnecter::sigLogoutRecovery);
  connect(this, &Wizard::sigCancelRestore, hub, &GlobalConnecter::sigCancelRestore);
  connect(hub, &GlobalConnecter::sigShowFirstPage, this, &Wizard::slotShowFirstPage);
  connect(hub, &GlobalConnecter::sigGetUserInfoDone, this, &Wizard::slotRefreshUserIcon);
  // Pages declare their step signals themselves; the page interface is no
  // QObject, so they are connected by name.
  for (int i = 0; i < stack_->count(); ++i) {
    QWidget* page = stack_->widget(i);
    // String-based connects are checked only at run time; a page without these signals just stays
    // unconnected.
    connect(page, SIGNAL(sigChangeToNextPage()), this, SLOT(slotChangeToNextPage()));
    connect(page, SIGNAL(sigChangeToPreviousPage()), this, SLOT(slotChangeToPrevPage()));
  }
}

void Wizard::initUserTitleLayout() {
  titleRow_ = new QHBoxLayout;
  titleRow_->setAlignment(Qt::AlignLeft);
  titleRow_->setSpacing(0);
  titleRow_->setContentsMargins(dpiScaled(60), 0, dpiScaled(60), 0);
  // emptyLayout in updateWizardUI hid both widgets, so they are shown again before being laid.
  title_->setVisible(true);
  userButton_->setVisible(true);
  titleRow_->addWidget(title_);
  titleRow_->addStretch(1);
  titleRow_->addWidget(userButton_);
  updateTitle();
}

void Wizard::updateTitle() { title_->setText(WizardPageHelper::getTitle(stack_->currentIndex())); }

WizardPage* Wizard::currentPage() const { return asPage(stack_->currentWidget()); }

void Wizard::updateWizardUI() {
  // The title row built at construction is in no layout yet: it goes first.
  if (titleRow_ && !titleRow_->parent()) {
    emptyLayout(titleRow_);
    delete titleRow_;
  }
  // A row already in mainLayout_ is a nested layout there and is deleted by the emptyLayout call
  // below, so only the pointer is dropped here.
  titleRow_ = nullptr;
  emptyLayout(mainLayout_);
  mainLayout_->setSpacing(dpiScaled(36));
  initUserTitleLayout();
  mainLayout_->addLayout(titleRow_);
  mainLayout_->addWidget(stack_);
  // emptyLayout hid the stack; it is shown again here.
  stack_->setVisible(true);
  // The current page is cleaned, not initialized; updateFirstPageUI initializes the first page
  // afterwards.
  if (WizardPage* page = currentPage())
    page->cleanUpPage();
  else
    LOG_WARN(COMPONENT, "Get current page failure");
}

void Wizard::slotShowFirstPage() {
  WizardUtility::getInstance()->hideMask();
  for (int i = 0; i < stack_->count(); ++i)
    if (WizardPage* page = asPage(stack_->widget(i))) page->cleanUpPage();
  updateFirstPageUI();
}

void Wizard::updateFirstPageUI() {
  WizardPage* first = asPage(firstPage_);
  if (!first) {
    LOG_ERROR(COMPONENT, "first page cast failed");
    return;
  }
  // The index is set before updateWizardUI, so the title and the cleanup act on the sign-in page;
  // history_ is cleared so Back cannot leave it.
  stack_->setCurrentIndex(kPmxLoginPageId);
  history_.clear();
  updateWizardUI();
  // initUserTitleLayout showed the user button; it is hidden again until user info arrives.
  userButton_->hide();
  if (!first->initializePage()) LOG_ERROR(COMPONENT, "init failed");
}

void Wizard::slotChangeToNextPage() {
  const int index = stack_->currentIndex();
  WizardPage* page = currentPage();
  if (!page || !page->validatePage()) {
    LOG_WARN(COMPONENT, "Current page validation failure, current index: %d", index);
    return;
  }
  const int next = WizardPageHelper::getNextID(page);
  if (next < 0) LOG_WARN(COMPONENT, "Can't step to next wizard page");
  // An id outside the stack gives a null widget from QStackedWidget::widget, caught like a failed
  // cast.
  WizardPage* nextPage = next < 0 ? nullptr : asPage(stack_->widget(next));
  if (!nextPage) {
    LOG_WARN(COMPONENT, "Get next wizard page failure");
    return;
  }
  // The switch and the history entry happen only when the next page initializes; on failure the
  // wizard stays where it is.
  if (nextPage->initializePage()) {
    stack_->setCurrentIndex(next);
    history_.append(index);
    updateTitle();
  } else if (index == kPmxLoginPageId) {
    userButton_->hide();
  }
}

void Wizard::slotChangeToPrevPage() {
  // No history means the first page or a fresh reset, so Back does nothing.
  if (history_.isEmpty()) return;
  // The page being left is cleaned up; the page returned to is not initialized again.
  if (WizardPage* page = currentPage()) page->cleanUpPage();
  stack_->setCurrentIndex(history_.takeLast());
  updateTitle();
}

void Wizard::slotRefreshUserIcon(Json::Value userInfo) {
  updateLoginInfo(userInfo);
  userButton_->setVisible(true);
  userInfo_->setVisible(true);
}

void Wizard::updateLoginInfo(const Json::Value& userInfo) {
  // A payload that is not an object or lacks user_name changes nothing and is only logged through
  // maskedStyled.
  if (!userInfo.isObject() || !userInfo.isMember("user_name")) {
    LOG_ERROR(COMPONENT, "user_info format invalid: %s", Recovery::maskedStyled(userInfo).c_str());
    return;
  }
  // A non-string user_name counts as empty: the button keeps its letter while the menu's name is
  // cleared; "jo" sets the button to "J".
  const QString name =
      userInfo["user_name"].isString() ? QString::fromStdString(userInfo["user_name"].asString()) : QString();
  if (!name.isEmpty()) userButton_->setText(name.left(1).toUpper());
  // The e-mail is always passed empty, matching the e-mail-less UserInfoWidget built in
  // initializeUI.
  userInfo_->updateUser(name, QString());
}

void Wizard::slotLogout() {
  emit sigLogoutRecovery();
  // The hideMask call in slotShowFirstPage is what removes this mask.
  WizardUtility::getInstance()->showMask(StrTable::LoadStr(106));
}

void Wizard::slotShowAboutWindows() {
  about_->show();
  about_->raise();
}

void Wizard::slotOpenOnlineHelp() { QDesktopServices::openUrl(QUrl(WizardSettings::onlineHelpUrl())); }

void Wizard::closeEvent(QCloseEvent* event) {
  WizardPage* page = currentPage();
  // Without a page nothing can veto the close, so it is accepted.
  if (!page) {
    LOG_ERROR(COMPONENT, "Current page type failure, current index: %d", stack_->currentIndex());
    event->accept();
    return;
  }
  // Pages that report nothing to lose close without asking.
  if (!page->showConfirmClosedWindow()) {
    event->accept();
    return;
  }
  QuorMessageSheet sheet(QuorMessageSheet::Confirm, this);
  sheet.setText(StrTable::LoadStr(104));
  // The extra checkbox is added only when the page asks for a second confirmation.
  if (page->showDoubleConfirmClosedCheckbox()) {
    sheet.setDoubleConfirmCheckBox(
        true, DPIinfo::getScaledStyleSheet(QStringLiteral("<div style=\"line-height: 24px;\">")) +
                  StrTable::LoadStr(37) + QStringLiteral("</div>"));
  }
  // button can return null, so the red Apply styling is set only when the sheet has that button.
  if (QPushButton* confirm = sheet.button(QMessageBox::Apply)) {
    confirm->setText(StrTable::LoadStr(397));
    confirm->setStyleSheet(getStyleSheet(QStringLiteral("component.red_button")));
  }
  // Dims the window behind the sheet with black at alpha 153 of 255.
  QuorMask::createMask(&sheet, this, QColor(0, 0, 0, 153));
  // Only Apply cancels the restore and closes; any other answer ignores the event and keeps the
  // window open.
  if (sheet.exec() == QMessageBox::Apply) {
    emit sigCancelRestore();
    event->accept();
  } else {
    event->ignore();
  }
}
