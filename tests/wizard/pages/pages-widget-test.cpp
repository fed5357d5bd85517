// The pages' answers to the service's replies, driven through the signal hub
// as the controller drives them; without a main window the loading mask does
// not wait, so each reply is answered within the request's emission.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <string>
#include <vector>

#include "error-message/error-message.h"
#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "pages/list-device-page.h"
#include "pages/migrate-tutorial-page.h"
#include "pages/pmx-login-page.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "tests/support/wizard-widget-test.h"

namespace {

// Parses the text into a JSON value; a parse failure is recorded as a failed expectation that
// names the text, and the test keeps running with whatever value was filled.
Json::Value parse(const std::string& text) {
  Json::Value value;
  EXPECT_TRUE(JsonUtils::FromString(text, &value, nullptr)) << text;
  return value;
}

using PagesWidgetTest = corvessa::testing::WizardWidgetTest;

// One sign-in scenario: the replies the stubbed service gives, the answer every sheet gets, the
// message expected last, how many login requests should go out, and whether the page ends signed
// in.
struct SignInCase {
  const char* name;
  std::vector<const char*> replies;  // answered in turn
  const char* sheetAnswer;
  int textId;                        // the message shown last; -1 none, -2 the generic text of the code
  // Read only when textId is -2, where the shown text must equal the generic text for this code.
  uint64_t code;
  size_t requests;
  bool signedIn;
};

// A certificate reply raises a question sheet; only the "apply" answer leads to a second request,
// and that request is answered with the case's second reply.
TEST_F(PagesWidgetTest, SignInAnswersEachReplyAndResendsOnlyAfterAnAcceptedCertificate) {
  const char* const kCertificate =
      R"({"error": {"code": 12293, "certificate": {"subject": "CN=c", "issuer": "CN=i", "expire_date": "x"}}})";
  // "no_code" has no error member at all and is expected to show the generic text for code 0, the
  // same check "other" makes with code 7.
  const SignInCase cases[] = {
      {"success", {R"({"error": {"code": 1}})"}, "ok", -1, 0, 1, true},
      {"connection", {R"({"error": {"code": 12288}})"}, "ok", 133, 0, 1, false},
      {"unreachable", {R"({"error": {"code": 24576}})"}, "ok", 133, 0, 1, false},
      {"internal", {R"({"error": {"code": 2}})"}, "ok", 133, 0, 1, false},
      {"wrong_password", {R"({"error": {"code": 12294}})"}, "ok", 168, 0, 1, false},
      {"other", {R"({"error": {"code": 7}})"}, "ok", -2, 7, 1, false},
      {"no_code", {"{}"}, "ok", -2, 0, 1, false},
      {"certificate_accepted", {kCertificate, R"({"error": {"code": 1}})"}, "apply", -1, 0, 2, true},
      {"certificate_refused", {kCertificate}, "cancel", -1, 0, 1, false},
  };
  // Each lambda is connected with the page as its context, so the connection ends when the page is
  // destroyed at the end of the iteration and earlier cases never answer later requests.
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  for (const SignInCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Sheets are counted per case, so the list is emptied before each one.
    sheets_.clear();
    quorkit::testing::setSheetAnswer(QString::fromLatin1(c.sheetAnswer));
    PmxLoginPage page;
    std::vector<Json::Value> requests;
    int nextPages = 0;
    QObject::connect(&page, &PmxLoginPage::sigChangeToNextPage, [&] { ++nextPages; });
    QObject::connect(hub, &GlobalConnecter::sigPmxLoginWithPassword, &page, [&](Json::Value request) {
      // The first request gets reply 0 and every later one reuses the last reply; in
      // "certificate_accepted" the first request gets the certificate and the resend gets code 1.
      const size_t turn = std::min(requests.size(), c.replies.size() - 1);
      // The request is stored before the reply is emitted because the resend happens inside that
      // emission; stored afterwards, the resend would again see turn 0 and get the certificate
      // back.
      requests.push_back(request);
      emit hub->sigPmxLoginWithPasswordDone(parse(c.replies[turn]));
    });
    page.addressEdit()->setText(QStringLiteral("10.0.0.1"));
    // Leading and trailing blanks and an inner space check that the fields are sent untrimmed.
    page.accountEdit()->setText(QStringLiteral(" ann "));
    page.passwordEdit()->setText(QStringLiteral("p w"));
    page.slotLoginBtnClicked();

    ASSERT_EQ(requests.size(), c.requests);
    EXPECT_EQ(requests[0]["user"].asString(), " ann ") << "typed texts go as they are";
    // Untrusted certificates are never allowed on the first request, only on the resend after
    // "apply".
    EXPECT_FALSE(requests[0]["ssl_allow_untrust"].asBool());
    if (c.requests == 2) {
      EXPECT_TRUE(requests[1]["ssl_allow_untrust"].asBool());
    }
    EXPECT_EQ(page.validatePage(), c.signedIn);
    EXPECT_EQ(nextPages, c.signedIn ? 1 : 0);
    const bool certificate = std::string(c.replies[0]) == kCertificate;
    // One sheet for the message unless textId is -1, plus one for the certificate question;
    // "certificate_accepted" expects 1 and "success" expects 0.
    const size_t expectedSheets = (c.textId == -1 ? 0 : 1) + (certificate ? 1 : 0);
    ASSERT_EQ(sheets_.size(), expectedSheets);
    // With -2 the whole text must match; with an id only the title is checked, and it only has to
    // contain that string.
    if (c.textId == -2) {
      EXPECT_EQ(sheets_.back().text, Recovery::toErrorMsg(static_cast<unsigned long long>(c.code)));
    } else if (c.textId >= 0) {
      EXPECT_TRUE(sheets_.back().title.contains(StrTable::LoadStr(c.textId)));
    }
  }
}

TEST_F(PagesWidgetTest, SignInWithAnEmptyFieldMarksTheEmptyOnesAndSendsNothing) {
  PmxLoginPage page;
  int requests = 0;
  QObject::connect(GlobalConnecter::getInstance(), &GlobalConnecter::sigPmxLoginWithPassword, &page,
                   [&](Json::Value) { ++requests; });
  page.accountEdit()->setText(QStringLiteral(" "));
  page.slotLoginBtnClicked();
  EXPECT_EQ(requests, 0);
  EXPECT_TRUE(page.addressEdit()->property("error").toBool());
  // A field holding only a blank counts as filled, while the untouched address and password are
  // marked and nothing is sent.
  EXPECT_FALSE(page.accountEdit()->property("error").toBool()) << "a blank is text";
  EXPECT_TRUE(page.passwordEdit()->property("error").toBool());
  EXPECT_TRUE(sheets_.empty());
}

TEST_F(PagesWidgetTest, DeviceSearchShowsMatchingRowsAndTheNoDataLabelOtherwise) {
  quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
  ListDevicePage page;
  // The no-data label is located by its text.
  auto* noData = [&page] {
    for (QLabel* label : page.findChildren<QLabel*>())
      if (label->text() == StrTable::LoadStr(220)) return label;
    return static_cast<QLabel*>(nullptr);
  }();
  ASSERT_NE(noData, nullptr);
  // The reply lists beta first, yet the rows come out as alpha, alphabet, beta; the archive-plan
  // workload gets a suffix on its name.
  page.slotListDeviceDone(1, parse(R"({"workloads": [
    {"status": {"hostName": "beta", "lastSuccessBackupTime": "5"}, "spec": {"workloadType": "PC"}},
    {"status": {"hostName": "alpha", "lastSuccessBackupTime": "5"}, "spec": {"workloadType": "PC",
     "planRef": {"kind": "ArchivePlan"}}},
    {"status": {"hostName": "alphabet", "lastSuccessBackupTime": "5"}, "spec": {"workloadType": "PS"}}]})"));
  QTableWidget* table = page.table();
  ASSERT_EQ(table->rowCount(), 3);
  const QString archived = QStringLiteral("alpha (") + StrTable::LoadStr(146) + QLatin1Char(')');
  EXPECT_EQ(qobject_cast<QLabel*>(table->cellWidget(0, 1))->text(), archived);
  EXPECT_EQ(qobject_cast<QLabel*>(table->cellWidget(1, 2))->text(), StrTable::LoadStr(321)) << "alphabet, by name";

  // "ALPHA" matches alpha and alphabet regardless of case; "archived" keeps only the archive-plan
  // row; "zzz" hides every row and swaps the table for the label; an empty text shows every row
  // again.
  struct Search {
    const char* text;
    std::vector<bool> hidden;
    bool noDataShown;
  } const searches[] = {{"ALPHA", {false, false, true}, false},
                        {"archived", {false, true, true}, false},
                        {"zzz", {true, true, true}, true},
                        {"", {false, false, false}, false}};
  for (const Search& s : searches) {
    page.slotSearchTextChanged(QString::fromLatin1(s.text));
    for (int row = 0; row < 3; ++row) EXPECT_EQ(table->isRowHidden(row), s.hidden[row]) << s.text << row;
    EXPECT_EQ(!noData->isHidden(), s.noDataShown) << s.text;
    EXPECT_EQ(table->isHidden(), s.noDataShown) << s.text;
  }

  // A reply that cannot be read empties the list and says so.
  page.slotListDeviceDone(1, parse(R"({"workloads": [{"status": {"hostName": []}, "spec": {}}]})"));
  EXPECT_TRUE(page.devices().empty());
  EXPECT_FALSE(noData->isHidden());
  ASSERT_FALSE(sheets_.empty());
  EXPECT_EQ(sheets_.back().text, Recovery::toErrorMsg(0x6000ull));
}

// Code 16 shows nothing and leaves the close question in place; code 0x6000 shows its generic text
// once, and after it closing no longer asks.
TEST_F(PagesWidgetTest, MigrationAssistantFailureIsShownAndEndsTheCloseQuestion) {
  quorkit::testing::setSheetAnswer(QStringLiteral("ok"));
  MigrateTutorialPage page;
  EXPECT_TRUE(page.showConfirmClosedWindow());
  emit GlobalConnecter::getInstance()->sigStartMigrateAsstDone(16);
  EXPECT_TRUE(sheets_.empty()) << "not ready: asked again, nothing shown";
  EXPECT_TRUE(page.showConfirmClosedWindow());
  emit GlobalConnecter::getInstance()->sigStartMigrateAsstDone(0x6000);
  ASSERT_EQ(sheets_.size(), 1u);
  EXPECT_EQ(sheets_[0].text, Recovery::toErrorMsg(0x6000ull));
  EXPECT_FALSE(page.showConfirmClosedWindow());
}

}  // namespace
