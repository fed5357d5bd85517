/*
 * Tests the privilege wizard and its full disk access, security policy and kernel extension
 * screens. Requests go out through the GlobalConnecter hub's sigQueryService, and replies come
 * back on sigQueryServiceDone, matched by sender and sub_action. Each screen turns its own reply
 * into sigIsComplete, sigNotComplete or neither. FakeService answers requests from a table, which
 * lets the wizard run its checks in order: OS version first, then each screen, stopping at the
 * first failure. The fixture's sheets_ records the sheets shown, so tests can see which warnings
 * appeared.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "privilege/full-disk-access-widget.h"
#include "privilege/kernel-extension-widget.h"
#include "privilege/privilege-wizard.h"
#include "privilege/secure-level-widget.h"
#include "strings/str-table.h"
#include "tests/support/wizard-widget-test.h"

namespace {

// Parses a literal into a Json::Value, so replies here can be written as JSON text.
Json::Value json(const char* text) { return JsonUtils::FromString(text); }

// Answers every screen's request from a table keyed by sub-action, as the
// controller would, and records the sub-actions asked for.
class FakeService {
 public:
  // The lambda records the sub_action and looks up the canned answer, using a null value when
  // there is none. It copies action and sub_action from the request onto the reply and emits the
  // done signal back to the original sender. Because hub is the context object, the reply arrives
  // during the emit, so asked is already filled when init() returns.
  FakeService() {
    GlobalConnecter* hub = GlobalConnecter::getInstance();
    connection_ = QObject::connect(hub, &GlobalConnecter::sigQueryService, hub,
                                   [this, hub](const QObject* sender, Json::Value request) {
                                     const std::string sub = request["sub_action"].asString();
                                     asked.push_back(sub);
                                     Json::Value reply = answers.isMember(sub) ? answers[sub] : Json::Value();
                                     reply["action"] = request["action"];
                                     reply["sub_action"] = sub;
                                     emit hub->sigQueryServiceDone(sender, reply);
                                   });
  }
  // The hub is a shared instance, so the connection must be removed or a later test's requests
  // would also be answered here.
  ~FakeService() { QObject::disconnect(connection_); }

  // answers holds the canned reply for each sub_action. asked lists the sub_actions in the order
  // they arrived.
  Json::Value answers{Json::objectValue};
  std::vector<std::string> asked;

 private:
  QMetaObject::Connection connection_;
};

class PrivilegeScreensTest : public corvessa::testing::WizardWidgetTest {
 protected:
  PrivilegeScreensTest() : WizardWidgetTest("ok") {}

  // labelTexts collects the texts of all descendant labels. button returns the first descendant
  // button whose text matches exactly, or null.
  static QStringList labelTexts(QWidget* page) {
    QStringList texts;
    for (QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
    return texts;
  }
  static QAbstractButton* button(QWidget* page, const QString& text) {
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
      if (b->text() == text) return b;
    return nullptr;
  }
};

TEST_F(PrivilegeScreensTest, MajorVersionIsTheNumberBeforeTheFirstPoint) {
  struct Case {
    const char* text;
    bool ok;
    int major;
  };
  // The major version is the digits before the first '.', or the whole text when there is no
  // point. Parsing fails on empty or non-numeric text, on a leading point, and on a value too
  // large for int. When parsing fails, major is not checked.
  const Case cases[] = {{"14.2.1", true, 14}, {"11", true, 11},      {"10.15.7", true, 10}, {"", false, 0},
                        {"unknown", false, 0}, {".5", false, 0},     {"99999999999.1", false, 0}};
  for (const Case& c : cases) {
    int major = -1;
    EXPECT_EQ(PrivilegeWizard::parseMajorVersion(c.text, &major), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(major, c.major) << c.text;
    }
  }
}

// Each screen's verdict on one reply of its own: passed, failed (screen shown)
// or neither (the kernel extension still being prepared).
TEST_F(PrivilegeScreensTest, EachScreenDecidesOnItsOwnReply) {
  enum Verdict { Pass, Fail, Neither };
  struct Case {
    int screen;  // 0 full disk access, 1 security policy, 2 kernel extension
    const char* reply;
    Verdict verdict;
  };
  // fda_status must be the boolean true; the string "true" or a missing value fails. Security
  // policy passes on arch "intel" even when the kext flag is false, and on arm only when
  // 3rd_party_kext_status is true. The kernel extension passes only with both flags set, fails
  // when prepared but not loaded, and gives no verdict while prepare_complete is false or missing.
  const Case cases[] = {
      {0, R"({"fda_status":true})", Pass},
      {0, R"({"fda_status":false})", Fail},
      {0, R"({"fda_status":"true"})", Fail},
      {0, R"({})", Fail},
      {1, R"({"arch":"intel","3rd_party_kext_status":false})", Pass},
      {1, R"({"arch":"arm","3rd_party_kext_status":true})", Pass},
      {1, R"({"arch":"arm"})", Fail},
      {2, R"({"prepare_complete":true,"bundle_loaded":true})", Pass},
      {2, R"({"prepare_complete":true})", Fail},
      {2, R"({"prepare_complete":false,"bundle_loaded":true})", Neither},
      {2, R"({})", Neither},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PrivilegeWidget> page;
    if (c.screen == 0) page = std::make_unique<FullDiskAccessWidget>(14);
    if (c.screen == 1) page = std::make_unique<SecureLevelWidget>();
    if (c.screen == 2) page = std::make_unique<KernelExtensionWidget>(14);
    QSignalSpy passed(page.get(), &PrivilegeWidget::sigIsComplete);
    QSignalSpy failed(page.get(), &PrivilegeWidget::sigNotComplete);
    Json::Value reply = json(c.reply);
    // The reply carries the page's own sub_action and names the page as sender, the two things a
    // screen matches before it judges a reply.
    reply["sub_action"] = page->subAction();
    emit GlobalConnecter::getInstance()->sigQueryServiceDone(page.get(), reply);
    EXPECT_EQ(passed.count(), c.verdict == Pass ? 1 : 0) << c.reply;
    EXPECT_EQ(failed.count(), c.verdict == Fail ? 1 : 0) << c.reply;
    // answered() is true after every reply addressed to the screen, whatever the verdict.
    EXPECT_TRUE(page->answered());
  }
  EXPECT_TRUE(sheets_.empty()) << "a first failure shows no sheet";
}

TEST_F(PrivilegeScreensTest, RepliesOfOtherSendersOrSubActionsAreNotChecked) {
  FullDiskAccessWidget page(14);
  QSignalSpy passed(&page, &PrivilegeWidget::sigIsComplete);
  QSignalSpy failed(&page, &PrivilegeWidget::sigNotComplete);
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  QObject other;
  // A reply sent for another object is ignored and does not count as an answer. The next three are
  // addressed to the page but have the wrong sub_action, a non-object body, and a numeric
  // sub_action. None gives a verdict, yet each counts as answered.
  emit hub->sigQueryServiceDone(&other, json(R"({"sub_action":"get_full_disk_access_status"})"));
  EXPECT_FALSE(page.answered());
  emit hub->sigQueryServiceDone(&page, json(R"({"sub_action":"get_kext_status","fda_status":true})"));
  emit hub->sigQueryServiceDone(&page, json(R"([1,2])"));
  emit hub->sigQueryServiceDone(&page, json(R"({"sub_action":7})"));
  EXPECT_EQ(passed.count() + failed.count(), 0);
  EXPECT_TRUE(page.answered()) << "a reply addressed to the screen still counts as its answer";
}

TEST_F(PrivilegeScreensTest, ChecksRunInOrderAndStopAtTheFirstFailure) {
  FakeService service;
  // Every check passes here, so init() asks all four in order, emits completion once and never
  // shows the wizard.
  service.answers = json(R"({"get_os_version":{"os_version":"14.2.1"},
                             "get_full_disk_access_status":{"fda_status":true},
                             "get_secure_level_status":{"arch":"arm","3rd_party_kext_status":true},
                             "get_kext_status":{"prepare_complete":true,"bundle_loaded":true}})");
  PrivilegeWizard wizard;
  QSignalSpy complete(&wizard, &PrivilegeWizard::sigIsComplete);
  wizard.init();
  EXPECT_EQ(service.asked, (std::vector<std::string>{"get_os_version", "get_full_disk_access_status",
                                                     "get_secure_level_status", "get_kext_status"}));
  EXPECT_EQ(complete.count(), 1);
  EXPECT_FALSE(wizard.isVisible()) << "a Mac that meets every condition never sees the screens";

  // Access missing: its screen, no sheet; "Continue" still missing: the sheet;
  // "Continue" once granted: on to the next check, whose failure shows its screen.
  service.asked.clear();
  // Both full disk access and security policy now fail. init() stops at the first failure and
  // shows that screen without a sheet.
  service.answers["get_full_disk_access_status"]["fda_status"] = false;
  service.answers["get_secure_level_status"]["3rd_party_kext_status"] = false;
  PrivilegeWizard failing;
  failing.init();
  EXPECT_TRUE(failing.isVisible());
  EXPECT_EQ(failing.currentWidget(), failing.fullDiskAccessWidget());
  EXPECT_TRUE(sheets_.empty());
  QAbstractButton* next = button(failing.fullDiskAccessWidget(), StrTable::LoadStr(390));
  ASSERT_NE(next, nullptr);
  // Pressing the button labelled with text 390 asks again. While access is still missing, a sheet
  // titled with text 287 appears and the screen stays.
  next->click();
  ASSERT_EQ(sheets_.size(), 1u);
  EXPECT_EQ(sheets_[0].title, StrTable::LoadStr(287));
  EXPECT_EQ(failing.currentWidget(), failing.fullDiskAccessWidget());

  // Once access is granted, the same button moves on to the security policy screen. That screen
  // asks its own status and has no such button.
  service.answers["get_full_disk_access_status"]["fda_status"] = true;
  next->click();
  EXPECT_EQ(failing.currentWidget(), failing.secureLevelWidget());
  EXPECT_EQ(button(failing.secureLevelWidget(), StrTable::LoadStr(390)), nullptr);
  EXPECT_EQ(service.asked.back(), "get_secure_level_status");
}

TEST_F(PrivilegeScreensTest, AnExtensionStillBeingPreparedIsAskedAgainWithoutShowingAnything) {
  FakeService service;
  // prepare_complete false gives no verdict, so the widget asks again by itself. qWaitFor runs the
  // event loop for up to 5 s until a second request arrives, and the page stays hidden throughout.
  service.answers = json(R"({"get_kext_status":{"prepare_complete":false}})");
  KernelExtensionWidget page(14);
  page.slotCheckComplete();
  ASSERT_EQ(service.asked.size(), 1u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return service.asked.size() >= 2; }, 5000));
  EXPECT_FALSE(page.isVisible());
}

// The service answered, so the warning names the unreadable version and does
// not blame the service (its text is the give-up after the retries).
TEST_F(PrivilegeScreensTest, UnreadableOsVersionBuildsNothingAndTellsTheUser) {
  // os_version as a name, as empty text, as a number instead of text, and missing.
  const char* const replies[] = {
      R"({"sub_action":"get_os_version","os_version":"Sonoma"})",
      R"({"sub_action":"get_os_version","os_version":""})",
      R"({"sub_action":"get_os_version","os_version":14})",
      R"({"sub_action":"get_os_version"})",
  };
  for (const char* reply : replies) {
    sheets_.clear();
    PrivilegeWizard wizard;
    // For each of these, initWizard builds no screens and shows exactly one warning sheet, with
    // title 155 and text 406.
    wizard.initWizard(json(reply));
    EXPECT_EQ(wizard.count(), 0) << reply;
    EXPECT_EQ(wizard.fullDiskAccessWidget(), nullptr) << reply;
    ASSERT_EQ(sheets_.size(), 1u) << reply;
    EXPECT_EQ(sheets_[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(sheets_[0].title, StrTable::LoadStr(155));
    EXPECT_EQ(sheets_[0].text, StrTable::LoadStr(406)) << reply;
    // The English opening is checked as well, so id 406 must still hold this message.
    EXPECT_TRUE(sheets_[0].text.startsWith(QStringLiteral("Cannot read the macOS version of this Mac")));
  }
}

// The steps each system generation gets: numbered steps and the last step's text.
TEST_F(PrivilegeScreensTest, ScreensShowTheStepsOfTheSystemGeneration) {
  struct Case {
    int major;
    bool lockStep;
    int lastStepText;
  };
  // On major 12 the full disk access screen shows a third numbered step and the lock-icon line; on
  // 13 it shows neither. The last step uses text 279 or 384 depending on the major.
  for (const Case& c : {Case{13, false, 279}, Case{12, true, 384}}) {
    FullDiskAccessWidget page(c.major);
    const QStringList texts = labelTexts(&page);
    EXPECT_EQ(texts.contains(QStringLiteral("3")), c.lockStep) << c.major;
    EXPECT_EQ(texts.filter(QStringLiteral("lock icon")).size(), c.lockStep ? 1 : 0) << c.major;
    EXPECT_EQ(texts.filter(StrTable::LoadStr(c.lastStepText)).size(), 1) << c.major;
  }
  // The kernel extension screen has a 390 button only at major 10 or below, and the agent-install
  // label only above 12.
  for (int major : {10, 11, 14}) {
    KernelExtensionWidget page(major);
    EXPECT_EQ(button(&page, StrTable::LoadStr(390)) != nullptr, major <= 10) << major;
    EXPECT_EQ(labelTexts(&page).filter(QStringLiteral("Install agents on Mac")).size(), major > 12 ? 1 : 0);
  }
}

}  // namespace
