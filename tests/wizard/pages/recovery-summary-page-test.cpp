/*
 * Tests the recovery summary page, first through its two static helpers and then as a widget.
 * buildDestinationMap keys each destination as "namespace-locationType" and merges into it the
 * backup-server fields of the same namespace; preselectIndex picks a position in that map's key
 * order. The fixture answers the page's version request with reply_ inside the request's own
 * emission, so a test can edit reply_ before initializePage and the page fills its combo box and
 * labels from the edited reply. The later tests follow the start button through its confirmation,
 * the requests it sends and the service's answer.
 */
#include "pages/recovery-summary-page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

#include "disk-mapping/disk-mapping-manager.h"
#include "hub/global-connecter.h"
#include "json/json-utils.h"
#include "quorkit/quor-widgets.h"
#include "quorkit/sheet-test-hook.h"
#include "strings/str-table.h"
#include "tests/support/qt-app.h"
#include "tests/wizard/disk-mapping/layout-builders.h"

namespace {

using Map = std::map<std::string, Json::Value>;

Json::Value parse(const char* text) { return JsonUtils::FromString(text); }

// std::map yields its keys in sorted string order, so the list shows the map's order.
std::vector<std::string> keys(const Map& map) {
  std::vector<std::string> out;
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

TEST(SummaryDestinationsTest, KeysOrderMergeAndNasServers) {
  const Map map = RecoverySummaryPage::buildDestinationMap(parse(R"({
    "destinations":[{"namespace":"ns","locationType":2,"versionType":1,"connectionId":"a"},
                    {"namespace":"ns","locationType":10,"versionType":1},
                    {"namespace":"ns2","locationType":0,"versionType":0},
                    {"namespace":"ns","locationType":2,"versionType":0,"connectionId":"b"},
                    {"namespace":"nas","locationType":0},{"namespace":"nas","locationType":3}, 7],
    "backup_servers":[{"namespace":"ns","backup_server_name":"Vault","display_ip":"10.0.0.1","is_nas":false},
                      {"namespace":"nas","backup_server_name":"Box","is_nas":true}, "junk"]})"));
  // "ns-10" sorts before "ns-2" because keys compare as strings; neither "nas" destination and
  // neither non-object entry gets a key.
  EXPECT_EQ(keys(map), (std::vector<std::string>{"ns-10", "ns-2", "ns2-0"}));
  // The two "ns-2" destinations collapse into one, and the later entry wins.
  EXPECT_EQ(map.at("ns-2")["connectionId"].asString(), "b");  // the later of equal keys
  EXPECT_EQ(map.at("ns-2")["backup_server_name"].asString(), "Vault");
  // Server fields are merged by namespace into every key of that namespace, so "ns-10" gets the
  // address too, while "ns2" has no server and gets no name.
  EXPECT_EQ(map.at("ns-10")["display_ip"].asString(), "10.0.0.1");
  EXPECT_FALSE(map.at("ns2-0").isMember("backup_server_name"));
  for (const char* reply : {"null", "[]", R"({"destinations":5,"backup_servers":{}})"})
    EXPECT_TRUE(RecoverySummaryPage::buildDestinationMap(parse(reply)).empty()) << reply;
}

TEST(SummaryDestinationsTest, PreselectionPrefersThePlainestRestorableVersion) {
  struct Case {
    const char* destinations;
    int expected;
  };
  // Indexes count in key order: versionType 0 beats 1, a destination that cannot be restored is
  // passed over, two equal versionType 2 entries give the first, and 4 or a string "0" give -1.
  const Case cases[] = {
      {R"([{"namespace":"a","versionType":1},{"namespace":"b","versionType":0}])", 1},
      {R"([{"namespace":"a","versionType":0,"canRestore":false},{"namespace":"b","versionType":1}])", 1},
      {R"([{"namespace":"a","versionType":2},{"namespace":"b","versionType":2}])", 0},
      {R"([{"namespace":"a","versionType":4},{"namespace":"b","versionType":"0"}])", -1},
      {R"([])", -1},
  };
  for (const Case& c : cases) {
    Json::Value reply(Json::objectValue);
    reply["destinations"] = parse(c.destinations);
    EXPECT_EQ(RecoverySummaryPage::preselectIndex(RecoverySummaryPage::buildDestinationMap(reply)), c.expected)
        << c.destinations;
  }
}

class SummaryPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    corvessa::testing::ensureWidgetApp();
    StrTable::InitStrTable();
    const mapping_test::TwoContainerExample example;
    Recovery::DiskMappingManager::getInstance()->initialize(example.local, example.remote);
    Recovery::DiskMappingManager::getInstance()->autoMapping();
    page_ = std::make_unique<RecoverySummaryPage>();
    GlobalConnecter* hub = GlobalConnecter::getInstance();
    // The connection's context is the hub, not the fixture, so it outlives the page and must be
    // cut in TearDown.
    answer_ = QObject::connect(hub, &GlobalConnecter::sigGetChosenTaskVersion, hub,
                               [this, hub] { emit hub->sigGetChosenTaskVersionDone(reply_); });
  }
  void TearDown() override {
    // The hub is a singleton, so without this disconnect a later test's request would reach a
    // lambda holding this destroyed fixture.
    QObject::disconnect(answer_);
    quorkit::testing::setSheetAnswer(QString());
  }
  // Finds the start button by its caption text 305; nullptr if no button shows it.
  QuorButton* next() const {
    for (QuorButton* b : page_->findChildren<QuorButton*>())
      if (b->text() == StrTable::LoadStr(305)) return b;
    return nullptr;
  }
  QStringList labelTexts() const {
    QStringList out;
    for (QLabel* l : page_->findChildren<QLabel*>()) out << l->text();
    return out;
  }

  // The destinations key to "ns-0", which is restorable with versionType 0, and "ns-2", which has
  // versionType 2 and external storage; version_time falls after 2038.
  Json::Value reply_ = parse(R"({"device_name":"Studio","version_time":4102444800,
      "destinations":[{"namespace":"ns","locationType":0,"versionType":0,"canRestore":true},
                      {"namespace":"ns","locationType":2,"versionType":2,
                       "externalStorageInfo":{"storageType":2,"displayName":"bucket"}}],
      "backup_servers":[{"namespace":"ns","backup_server_name":"Vault","display_ip":"10.0.0.1"}]})");
  std::unique_ptr<RecoverySummaryPage> page_;
  QMetaObject::Connection answer_;
};

TEST_F(SummaryPageTest, ShowsTheVersionAndPreselectsTheAppliance) {
  page_->initializePage();
  auto* box = page_->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(box->itemText(0), "Vault (10.0.0.1)");
  // The external-storage item adds text 158 and the storage's display name to the server's name
  // and address.
  EXPECT_EQ(box->itemText(1), "Vault (10.0.0.1) - " + StrTable::LoadStr(158) + " (bucket)");
  const QStringList texts = labelTexts();
  EXPECT_TRUE(texts.contains("Studio"));
  // A time after 2038 (read in 64 bits).
  EXPECT_TRUE(texts.filter(QRegularExpression("^2100/01/0[12] ")).size() == 1) << texts.join('|').toStdString();
}

TEST_F(SummaryPageTest, ConfirmedStartSendsDestinationThenStartOnceAndWaitsForTheAnswer) {
  page_->initializePage();
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  QStringList order;
  auto a = QObject::connect(hub, &GlobalConnecter::sigSetDestinationChoosed, hub, [&] { order << "destination"; });
  auto b = QObject::connect(hub, &GlobalConnecter::sigStartRecovery, hub, [&] { order << "start"; });
  QSignalSpy nextPage(page_.get(), &RecoverySummaryPage::sigChangeToNextPage);

  quorkit::testing::setSheetAnswer("cancel");
  next()->click();
  // A refused confirmation sends nothing.
  EXPECT_TRUE(order.isEmpty());

  quorkit::testing::setSheetAnswer("apply");
  next()->click();
  next()->click();  // a second confirmation while the start is pending
  // The second click while the start is pending sends nothing more; the destination always goes
  // before the start request.
  EXPECT_EQ(order, (QStringList{"destination", "start"}));
  EXPECT_FALSE(next()->isEnabled());

  quorkit::testing::setSheetAnswer("ok");
  // A failure code re-enables the button and does not move on; the sheet answer "ok" dismisses its
  // message.
  emit hub->sigStartRecoveryDone(0x6000);
  EXPECT_TRUE(next()->isEnabled());
  EXPECT_EQ(nextPage.count(), 0);
  emit hub->sigStartRecoveryDone(1);
  EXPECT_EQ(nextPage.count(), 1);
  QObject::disconnect(a);
  QObject::disconnect(b);
}

TEST_F(SummaryPageTest, NextWithoutAChoiceOnlyMarksTheBox) {
  // With the first destination not restorable and the second at versionType 4, nothing is
  // preselected.
  reply_["destinations"][0]["canRestore"] = false;
  reply_["destinations"][1]["versionType"] = 4;
  page_->initializePage();
  auto* box = page_->findChild<QComboBox*>();
  EXPECT_EQ(box->currentIndex(), -1);
  QSignalSpy starts(GlobalConnecter::getInstance(), &GlobalConnecter::sigStartRecovery);
  quorkit::testing::setSheetAnswer("apply");
  next()->click();
  // Even after "apply", Next with no choice only marks the box, and picking an item clears the
  // mark.
  EXPECT_TRUE(box->property("error").toBool());
  EXPECT_EQ(starts.count(), 0);
  box->setCurrentIndex(1);
  EXPECT_FALSE(box->property("error").toBool());
}

}  // namespace
