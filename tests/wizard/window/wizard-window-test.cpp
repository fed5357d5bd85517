#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include "app/client-manager.h"
#include "disk-mapping/disk-manager.h"
#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "pages/device-version-page.h"
#include "pages/list-device-page.h"
#include "pages/migrate-tutorial-page.h"
#include "pages/multiple-container-mapping-page.h"
#include "pages/pmx-login-page.h"
#include "pages/recovery-progress-page.h"
#include "pages/recovery-summary-page.h"
#include "pages/welcome-page.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "stand-ins/servers/recovery-service/scripted-recovery-service.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wizard-service-script.h"
#include "tests/support/wizard-widget-test.h"
#include "tests/wizard/disk-mapping/layout-builders.h"
#include "window/about-window-container.h"
#include "window/user-info-widget.h"
#include "window/wizard-page-helper.h"
#include "window/wizard.h"

namespace {

using namespace mapping_test;

// The process-wide layouts and plan: one local container or the two-container
// example, and an empty or an automatic plan.
void useLayouts(bool oneContainer, bool autoPlan) {
  // Starts from the two-container example; trimming the local side to one container is what lets
  // the version page skip the mapping page.
  TwoContainerExample example;
  RecoveryUILayout local = example.local;
  if (oneContainer) local.apfs_containers.resize(1);
  // Both singletons are reset from the same local layout, so the disk list and the mapping plan
  // agree.
  Recovery::DiskManager::getInstance()->initLocal(local.toJson());
  Recovery::DiskMappingManager::getInstance()->initialize(local, example.remote);
  // Without this the plan stays empty, which sends the summary page to the tutorial instead of the
  // progress page.
  if (autoPlan) Recovery::DiskMappingManager::getInstance()->autoMapping();
}

class WizardWindowTest : public corvessa::testing::WizardWidgetTest {
 protected:
  static void SetUpTestSuite() {
    // Runs once for the whole suite, before any test builds a page.
    WizardWidgetTest::SetUpTestSuite();
    useProgramLooks();
  }
  void SetUp() override {
    WizardWidgetTest::SetUp();
    // Every test starts from two containers and an empty plan, whatever the test before left
    // behind.
    useLayouts(false, false);
  }
};

TEST_F(WizardWindowTest, NextPageFollowsThePageClassTheContainersAndThePlan) {
  PmxLoginPage login;
  ListDevicePage devices;
  DeviceVersionPage versions;
  MultipleContainerMappingPage mapping;
  RecoverySummaryPage summary;
  RecoveryProgressPage progress;
  MigrateTutorialPage migrate;
  WelcomePage welcome;
  struct Case {
    WizardPage* page;
    bool oneContainer;
    bool autoPlan;
    int next;
  };
  // next is the id getNextID should return; -1 stands for no next page, both for no page at all
  // and for the last page.
  const Case cases[] = {
      {nullptr, false, false, -1},
      {&welcome, false, false, kPmxLoginPageId},
      {&login, false, false, kListDevicePageId},
      {&devices, false, false, kDeviceVersionPageId},
      {&versions, true, false, kRecoverySummaryPageId},
      {&versions, false, false, kContainerMappingPageId},
      {&mapping, false, false, kRecoverySummaryPageId},
      {&summary, false, false, kMigrateTutorialPageId},
      {&summary, false, true, kRecoveryProgressPageId},
      {&progress, false, false, kMigrateTutorialPageId},
      {&migrate, false, false, -1},
  };
  for (const Case& c : cases) {
    // Set per case because the version and summary pages pick their successor from the container
    // count and the plan.
    useLayouts(c.oneContainer, c.autoPlan);
    EXPECT_EQ(WizardPageHelper::getNextID(c.page), c.next) << "expected " << c.next;
  }
}

TEST_F(WizardWindowTest, ProgressTitlesCountTheTwoStepsOfAPlanThatRestoresTheSystemAndMore) {
  useLayouts(false, true);
  const MappingInfo plan = Recovery::DiskMappingManager::getInstance()->getMappingInfo();
  ASSERT_TRUE(plan.restore_system);
  ASSERT_FALSE(plan.asr_volumes.empty() && plan.asr_vgs.empty());
  // A plan that restores the system and also has volumes or volume groups to copy numbers the
  // progress and tutorial titles as steps 1 / 2 and 2 / 2.
  EXPECT_EQ(WizardPageHelper::getTitle(kRecoveryProgressPageId), StrTable::LoadStr(257) + " (1 / 2)");
  EXPECT_EQ(WizardPageHelper::getTitle(kMigrateTutorialPageId), StrTable::LoadStr(259) + " (2 / 2)");
  useLayouts(false, false);
  // With an empty plan the progress page takes a different text and the tutorial title carries no
  // count.
  EXPECT_EQ(WizardPageHelper::getTitle(kRecoveryProgressPageId), StrTable::LoadStr(132));
  EXPECT_EQ(WizardPageHelper::getTitle(kMigrateTutorialPageId), StrTable::LoadStr(259));
  EXPECT_EQ(WizardPageHelper::getTitle(kPmxLoginPageId), QStringLiteral("Connect to Corvessa Manager"));
  EXPECT_EQ(WizardPageHelper::getTitle(7), QString());
}

// Clicks the visible button of `root` reading `text`; false when none shows.
bool clickButton(QWidget* root, const QString& text) {
  // Takes the first match in findChildren order; hidden or disabled buttons with the same text, as
  // on other stacked pages, are passed over.
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->isEnabled() && button->text() == text) {
      button->click();
      return true;
    }
  }
  return false;
}

QLabel* visibleLabel(QWidget* root, const QString& text) {
  // Same rule for labels: the first visible one whose text matches exactly, or null.
  for (QLabel* label : root->findChildren<QLabel*>())
    if (label->isVisible() && label->text() == text) return label;
  return nullptr;
}

// Lets the pages and the controller thread work until `done`; a generous limit
// for a loaded machine.
template <typename Done>
bool settle(Done done) {
  // qWaitFor keeps the event loop running while it polls, so replies queued from the controller
  // thread are delivered; it gives false after 30 seconds.
  return QTest::qWaitFor(done, 30000);
}

TEST_F(WizardWindowTest, StepsForwardKeepAHistoryThatBackWalks) {
  // The real pages against the service stand-in: sign in, choose the one
  // device and its version of a one-container Mac (no mapping page).
  using namespace wizard_script;
  TempDir dir("window-walk", TempDir::kShortBase);
  const std::string socket = dir.path() + "/service.sock";
  standins::ScriptedRecoveryService service;
  ASSERT_EQ(service.start(socket), 0);
  Json::Value answers, devices, versions;
  // Each action the walk sends has a scripted reply; the user-info request gets an error code.
  answers["get_user_info"] = reply(parse(R"({"error": {"code": 7}})"));
  answers["pmx_login"] = reply(parse(R"({"user_name": "ann"})"));
  devices["workloads"].append(workload("studio-mac", "1765800000"));
  answers["list_device"] = reply(devices);
  versions["versions"].append(version("v-ok", "1765700000", deviceSpec("14.1-x64-intel", 108)));
  versions["total"] = 1;
  answers["list_version"] = reply(versions);
  // A one-container local layout, so the version page goes straight to the summary without the
  // mapping page.
  answers["get_volume_info"] = reply(fixture("one-container-local.json"));
  service.setScript(script(answers));

  // A 50 ms retry interval keeps a request that fails early from stalling the walk.
  ClientManager manager(socket, 50);
  manager.startApplication();
  // The window only exists once the permission screens pass, so both its creation and the login
  // page's address field are waited for.
  ASSERT_TRUE(settle([&] { return manager.wizard() && manager.wizard()->findChild<QLineEdit*>("address"); }));
  Wizard& window = *manager.wizard();
  ASSERT_TRUE(settle([&] { return window.findChild<QLineEdit*>("address")->isVisible(); }));
  EXPECT_EQ(window.stack()->currentIndex(), kPmxLoginPageId);
  EXPECT_EQ(window.titleLabel()->text(), StrTable::LoadStr(178));
  window.slotChangeToPrevPage();  // an empty history: nothing happens
  EXPECT_EQ(window.stack()->currentIndex(), kPmxLoginPageId);

  // Next moves on only with the service's answer.
  const QString next = StrTable::LoadStr(305);
  // Each login field gets text before Next is clicked.
  for (const char* name : {"address", "account", "password"})
    window.findChild<QLineEdit*>(name)->setText(QStringLiteral("x"));
  ASSERT_TRUE(clickButton(&window, next));
  ASSERT_TRUE(settle([&] { return visibleLabel(&window, QStringLiteral("studio-mac")) != nullptr; }));
  EXPECT_EQ(window.stack()->currentIndex(), kListDevicePageId);
  const auto asked = service.requests();
  // Exactly one login request, so the Next click sent it once and only once.
  EXPECT_EQ(std::count_if(asked.begin(), asked.end(), [](const Json::Value& r) { return r["action"] == "pmx_login"; }), 1);
  // The device is chosen by clicking its name label before Next.
  QTest::mouseClick(visibleLabel(&window, QStringLiteral("studio-mac")), Qt::LeftButton);
  ASSERT_TRUE(clickButton(&window, next));
  ASSERT_TRUE(settle([&] {
    return window.stack()->currentIndex() == kDeviceVersionPageId &&
           visibleLabel(&window, QStringLiteral("Used space on target device:")) != nullptr;
  }));
  ASSERT_TRUE(clickButton(&window, next));
  ASSERT_TRUE(settle([&] { return window.stack()->currentIndex() == kRecoverySummaryPageId; }));
  EXPECT_EQ(window.titleLabel()->text(), StrTable::LoadStr(249));
  // The history holds the ids of the three pages passed through, not the summary page now shown.
  EXPECT_EQ(window.history(), (QList<int>{0, 1, 2}));

  // Each back step removes the last id and shows that page with its own title.
  window.slotChangeToPrevPage();
  EXPECT_EQ(window.stack()->currentIndex(), kDeviceVersionPageId);
  window.slotChangeToPrevPage();
  EXPECT_EQ(window.stack()->currentIndex(), kListDevicePageId);
  EXPECT_EQ(window.titleLabel()->text(), StrTable::LoadStr(53));
  EXPECT_EQ(window.history(), (QList<int>{0}));

  // The return to the start forgets the way there.
  window.slotShowFirstPage();
  EXPECT_EQ(window.stack()->currentIndex(), kPmxLoginPageId);
  EXPECT_TRUE(window.history().isEmpty());
  // Back at the start, the user button is hidden as well.
  EXPECT_FALSE(window.userButton()->isVisibleTo(&window));
}

TEST_F(WizardWindowTest, TheUserButtonShowsTheInitialOfANameOnly) {
  Wizard window;
  window.slotShowFirstPage();
  // Without user_name the button falls back to U, even when an email is given.
  window.slotRefreshUserIcon(JsonUtils::FromString(R"({"email":"x@y"})"));
  EXPECT_EQ(window.userButton()->text(), QStringLiteral("U"));
  // The initial is the name's first letter in upper case, and the user info panel shows the same
  // initial and the full name.
  window.slotRefreshUserIcon(JsonUtils::FromString(R"({"user_name":"alice"})"));
  EXPECT_EQ(window.userButton()->text(), QStringLiteral("A"));
  EXPECT_EQ(window.userInfoWidget()->initial(), QStringLiteral("A"));
  EXPECT_EQ(window.userInfoWidget()->name(), QStringLiteral("alice"));
  EXPECT_TRUE(window.userButton()->isVisibleTo(&window));
}

TEST_F(WizardWindowTest, ClosingAsksAndOnlyTheConfirmButtonCancelsTheRestore) {
  struct Case {
    const char* answer;
    bool closes;
  };
  // Only the apply answer closes the window and cancels the restore; the cancel and close answers
  // leave it open.
  for (const Case& c : {Case{"cancel", false}, Case{"close", false}, Case{"apply", true}}) {
    Wizard window;
    window.slotShowFirstPage();
    window.show();
    // Spied anew in each case because the hub is process-wide, so counts from the case before are
    // not seen.
    QSignalSpy cancel(GlobalConnecter::getInstance(), &GlobalConnecter::sigCancelRestore);
    quorkit::testing::setSheetAnswer(QString::fromLatin1(c.answer));
    // Cleared so each case sees only its own confirmation sheet.
    sheets_.clear();
    window.close();
    ASSERT_EQ(sheets_.size(), 1u) << c.answer;
    EXPECT_EQ(sheets_[0].title, StrTable::LoadStr(104));
    EXPECT_EQ(sheets_[0].buttons, (QStringList{StrTable::LoadStr(299), StrTable::LoadStr(397)}));
    EXPECT_EQ(window.isVisible(), !c.closes) << c.answer;
    EXPECT_EQ(cancel.count(), c.closes ? 1 : 0) << c.answer;
  }
}

TEST_F(WizardWindowTest, AboutWindowNamesTheProductAndItsVersion) {
  Wizard window;
  window.slotShowAboutWindows();
  AboutWindowContainer* about = window.aboutWindow();
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(AboutWindowContainer::versionText(), QStringLiteral("Version: 1.0.0-0256"));
  QStringList texts;
  for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("Corvessa")));
  EXPECT_TRUE(texts.contains(StrTable::LoadStr(171)));
  EXPECT_TRUE(texts.contains(StrTable::LoadStr(100)));
  EXPECT_TRUE(texts.contains(StrTable::LoadStr(31)));

  // Screenshots are taken only when the variable names a non-empty folder; the checks above do not
  // depend on them.
  const char* dir = std::getenv("CORVESSA_SCREENSHOT_DIR");
  if (dir && *dir) {
    about->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/wizard-about-window.png"));
    WelcomePage welcome;
    welcome.show();
    welcome.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/wizard-browser-sign-in-page.png"));
  }
}

TEST_F(WizardWindowTest, BrowserSignInPageStartsTheBrowserSignInOnlyForTheCloud) {
  WelcomePage welcome;
  QSignalSpy next(&welcome, &WelcomePage::sigChangeToNextPage);
  QSignalSpy authUrl(GlobalConnecter::getInstance(), &GlobalConnecter::sigGetAuthURL);
  // The management card starts checked, so Start moves on at once without asking for a sign-in
  // address.
  EXPECT_TRUE(welcome.managementCard()->isChecked());
  welcome.startButton()->click();
  EXPECT_EQ(next.count(), 1);
  EXPECT_EQ(authUrl.count(), 0);
  EXPECT_TRUE(welcome.validatePage());

  // The sheet that follows is answered cancel, so the page stays put while the browser sign-in is
  // pending.
  quorkit::testing::setSheetAnswer(QStringLiteral("cancel"));
  welcome.cloudCard()->setChecked(true);
  welcome.startButton()->click();
  EXPECT_EQ(authUrl.count(), 1);
  ASSERT_FALSE(sheets_.empty());
  EXPECT_EQ(sheets_.back().title, StrTable::LoadStr(395));
  EXPECT_FALSE(welcome.validatePage()) << "not signed in yet";

  // A failed browser sign-in is shown and leaves the page as it was.
  quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
  // With this result a warning sheet shows and the page does not move on; with result 1 below it
  // moves on and validates.
  welcome.slotAuthDone(0x6000, Json::Value());
  EXPECT_EQ(sheets_.back().kind, QStringLiteral("warning"));
  EXPECT_EQ(sheets_.back().title, StrTable::LoadStr(155));
  EXPECT_EQ(next.count(), 1);
  welcome.slotAuthDone(1, Json::Value());
  EXPECT_EQ(next.count(), 2);
  EXPECT_TRUE(welcome.validatePage());
}

TEST_F(WizardWindowTest, ChoiceCardsDropAShadowWhileThePointerIsOverThem) {
  WelcomePage welcome;
  auto* card = new QuorRadioButton;
  std::unique_ptr<QGraphicsView> view(welcome.createGraphicsView(card));
  // The card goes into the view's scene as its only item, a proxy widget, whose graphics effect is
  // checked below.
  ASSERT_EQ(view->scene()->items().size(), 1);
  auto* proxy = static_cast<QGraphicsProxyWidget*>(view->scene()->items().first());
  struct Case {
    bool checked;
    QColor colour;
  };
  // The shadow is black for an unchecked card and the given colour for a checked one, both near
  // 0.16 alpha, and it exists only between hover enter and leave.
  for (const Case& c : {Case{false, QColor(0, 0, 0)}, Case{true, QColor(0x18, 0x7A, 0xF2)}}) {
    card->setChecked(c.checked);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    view->scene()->sendEvent(proxy, &enter);
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(proxy->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color().rgb(), c.colour.rgb()) << c.checked;
    EXPECT_NEAR(shadow->color().alphaF(), 0.16, 0.01);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    view->scene()->sendEvent(proxy, &leave);
    EXPECT_EQ(proxy->graphicsEffect(), nullptr);
  }
}

}  // namespace
