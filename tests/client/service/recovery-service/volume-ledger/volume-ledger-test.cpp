// The ledger of volumes a restore creates, and what the service's start-up
// removes with it.
#include "volume-ledger/volume-ledger.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "recovery-service.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/sim-world.h"
#include "tests/support/temp-dir.h"

namespace {

const std::string kList = "diskutil apfs list -plist";
const char kTemp[] = "Quor_corvessa_temp_volume";
const char kPrefetch[] = "Corvessa_Recovery_Reserved";
const std::vector<std::string> kOwnNames = {kTemp, kPrefetch};

struct Volume {
  std::string id;
  std::string uuid;
  std::string name;
};

// "diskutil apfs list -plist": containers and their volumes.
std::string apfsList(const std::vector<std::pair<std::string, std::vector<Volume>>>& containers) {
  std::string items;
  for (const auto& container : containers) {
    items += "<dict><key>ContainerReference</key><string>" + container.first + "</string><key>Volumes</key><array>";
    for (const Volume& v : container.second) {
      items += "<dict><key>DeviceIdentifier</key><string>" + v.id + "</string><key>APFSVolumeUUID</key><string>" +
               v.uuid + "</string><key>Name</key><string>" + v.name + "</string></dict>";
    }
    items += "</array></dict>";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>Containers</key><array>" +
         items + "</array></dict></plist>\n";
}

// What a service killed mid-restore leaves in the store: these entries.
void leftRecorded(const std::vector<VolumeLedger::Entry>& entries) {
  Json::Value stored(Json::arrayValue);
  uint64_t ticket = 0;
  for (const VolumeLedger::Entry& entry : entries) {
    Json::Value item(Json::objectValue);
    item["ticket"] = Json::UInt64(++ticket);
    item["name"] = entry.name;
    item["container"] = entry.container;
    item["before"] = Json::Value(Json::arrayValue);
    for (const std::string& id : entry.before) item["before"].append(id);
    item["identifier"] = entry.identifier;
    item["uuid"] = entry.uuid;
    stored.append(item);
  }
  Cache::KVService::getInstance()->set(Cache::KVService::KEY_RESTORE_CREATED_VOLUMES, JsonUtils::ToString(stored));
}

VolumeLedger::Entry entry(const std::string& container, const std::string& name, const std::string& id,
                          const std::string& uuid, std::vector<std::string> before = {}) {
  VolumeLedger::Entry e;
  e.container = container;
  e.name = name;
  e.identifier = id;
  e.uuid = uuid;
  e.before = std::move(before);
  return e;
}

std::vector<std::string> recordedIds() {
  std::vector<std::string> ids;
  for (const VolumeLedger::Entry& entry : VolumeLedger::entries()) ids.push_back(entry.identifier + "|" + entry.uuid);
  return ids;
}

std::string kv(const std::string& key) {
  std::string value;
  Cache::KVService::getInstance()->get(key, value);
  return value;
}

class VolumeLedgerTest : public ::testing::Test {
 protected:
  void SetUp() override { Cache::KVService::getInstance()->initialize(new Cache::MemoryStore()); }
  void TearDown() override { EXPECT_TRUE(executor_->consumed()) << executor_->pending(); }

  std::shared_ptr<ScriptedExecutor> executor_ = std::make_shared<ScriptedExecutor>();
  CmdRunner runner_{executor_, [](unsigned int) {}, [this] { return executor_->sibling(); }};
  kit::testing::LogCapture log_;
};

TEST_F(VolumeLedgerTest, KeepsEachVolumeFromBeforeItsCreationUntilItIsForgotten) {
  executor_->expect("diskutil apfs list -plist 'disk2'", 0, apfsList({{"disk2", {{"disk2s7", "U-7", kTemp}}}}))
      .expect("diskutil apfs list -plist 'disk3'", 0, apfsList({{"disk3", {}}}));
  const uint64_t first = VolumeLedger::intend(runner_, "disk2", kTemp);
  const uint64_t second = VolumeLedger::intend(runner_, "disk3", kPrefetch);
  ASSERT_GT(first, 0u);
  EXPECT_GT(second, first);
  ASSERT_EQ(VolumeLedger::entries().size(), 2u);
  EXPECT_EQ(VolumeLedger::entries()[0].container, "disk2");
  EXPECT_EQ(VolumeLedger::entries()[0].before, std::vector<std::string>{"disk2s7"});
  EXPECT_EQ(VolumeLedger::entries()[0].identifier, "") << "not created yet";
  EXPECT_EQ(VolumeLedger::created(first, "disk2s8", "U-8"), 0);
  EXPECT_EQ(VolumeLedger::created(99, "disk2s9", ""), -1) << "no such entry";
  EXPECT_EQ(recordedIds(), (std::vector<std::string>{"disk2s8|U-8", "|"}));
  EXPECT_EQ(VolumeLedger::forgetUuid("U-8"), 0);
  EXPECT_EQ(VolumeLedger::forget(second), 0);
  EXPECT_TRUE(VolumeLedger::entries().empty());
  EXPECT_EQ(kv(Cache::KVService::KEY_RESTORE_CREATED_VOLUMES), "");

  // Without a listing of the container, or without a store, nothing may be
  // created: there would be no record that tells it apart.
  executor_->expect("diskutil apfs list -plist 'disk2'", 1)
      .expect("diskutil apfs list -plist 'disk2'", 0, apfsList({{"disk2", {}}}));
  EXPECT_EQ(VolumeLedger::intend(runner_, "disk2", kTemp), 0u);
  Cache::KVService::getInstance()->initialize(nullptr);
  EXPECT_EQ(VolumeLedger::intend(runner_, "disk2", kTemp), 0u);
}

// The start-up deletes a recorded volume only where the listing shows that
// very volume; it forgets what is gone or not recognisable, and keeps what
// it could not delete.
TEST_F(VolumeLedgerTest, StartUpDeletesOnlyTheVolumesStillAsRecorded) {
  EXPECT_EQ(VolumeLedger::removeLeftovers(runner_, kOwnNames), 0) << "nothing recorded: no command";

  leftRecorded({
      entry("disk2", kTemp, "disk2s8", "U-8"),          // still there: deleted by UUID
      entry("disk2", kTemp, "disk2s9", "U-9"),          // renamed (restored into): left
      entry("disk3", kPrefetch, "disk3s4", "U-GONE"),   // gone
      entry("disk2", kTemp, "disk2s10", ""),            // no UUID, still there: deleted by identifier
      entry("disk2", kTemp, "disk2s11", ""),            // its identifier names another volume now: left
      entry("disk4", kTemp, "disk4s2", ""),             // its container has no such volume: gone
      entry("disk4", kTemp, "", "", {"disk4s1"}),       // cut short while created: the one new volume
      entry("disk3", kPrefetch, "", "", {}),            // cut short, two new of its name: left
      entry("disk3", kPrefetch, "disk3s5", "U-5"),      // deletion fails: kept
  });
  executor_
      ->expect(kList, 0,
               apfsList({{"disk2",
                          {{"disk2s7", "U-7", kTemp},
                           {"disk2s8", "U-8", kTemp},
                           {"disk2s9", "U-9", "Projects"},
                           {"disk2s10", "U-10", kTemp},
                           {"disk2s11", "U-11", "Photos"}}},
                         {"disk3", {{"disk3s5", "U-5", kPrefetch}, {"disk3s6", "U-6", kPrefetch}}},
                         {"disk4", {{"disk4s1", "U-41", kTemp}, {"disk4s3", "U-43", kTemp}}}}))
      .expect("diskutil apfs deleteVolume 'U-8'", 0)
      .expect("diskutil apfs deleteVolume 'disk2s10'", 0)
      .expect("diskutil apfs deleteVolume 'disk4s3'", 0)
      .expectRepeated(1, "diskutil apfs deleteVolume 'U-5'", 1);
  EXPECT_EQ(VolumeLedger::removeLeftovers(runner_, kOwnNames), -1);
  EXPECT_EQ(recordedIds(), std::vector<std::string>{"disk3s5|U-5"});
  EXPECT_TRUE(log_.contains("was cut short"));

  // A failed listing deletes nothing and forgets nothing.
  executor_->expect(kList, 1);
  EXPECT_EQ(VolumeLedger::removeLeftovers(runner_, kOwnNames), -1);
  EXPECT_EQ(recordedIds(), std::vector<std::string>{"disk3s5|U-5"});
}

// At start, the prefetch volume's one slot follows the ledger: a volume the
// ledger deleted is forgotten there too, and a prefetch volume the slot alone
// records (written by an earlier version) is still deleted.
TEST_F(VolumeLedgerTest, ServiceStartRemovesLeftoversAndClearsThePrefetchSlot) {
  Cache::KVService* store = Cache::KVService::getInstance();
  leftRecorded({entry("disk2", kTemp, "disk2s8", "U-8"), entry("disk3", kPrefetch, "disk3s5", "U-5")});
  store->set(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, "U-5");
  executor_
      ->expect(kList, 0,
               apfsList({{"disk2", {{"disk2s8", "U-8", kTemp}}}, {"disk3", {{"disk3s5", "U-5", kPrefetch}}}}))
      .expect("diskutil apfs deleteVolume 'U-8'", 0)
      .expect("diskutil apfs deleteVolume 'U-5'", 0);
  RecoveryService().removeRestoreLeftovers(runner_);
  EXPECT_TRUE(VolumeLedger::entries().empty());
  EXPECT_EQ(kv(Cache::KVService::KEY_PREFETCH_VOLUME_UUID), "");
  EXPECT_TRUE(executor_->consumed()) << executor_->pending();

  store->set(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, "U-OLD");
  executor_->expect(kList, 0, apfsList({{"disk3", {{"disk3s2", "U-OLD", kPrefetch}}}}))
      .expect("diskutil apfs deleteVolume 'U-OLD'", 0);
  RecoveryService().removeRestoreLeftovers(runner_);
  EXPECT_EQ(kv(Cache::KVService::KEY_PREFETCH_VOLUME_UUID), "");
}

// The UUID of the demo Mac's own volume disk4s1 "Backup Store" (beside
// disk4s2 "Archive", "1B3C9E4F-0402-..."), which no restore created.
const char kBackupStore[] = "1B3C9E4F-0401-4E2A-9C41-5D7E1A2B0401";

// One start of the service on the demo Mac with what an earlier run (or a
// damaged store) left: the stored ledger and prefetch slot as their texts.
struct StartCase {
  const char* what;
  std::vector<Volume> added;  // besides the demo Mac's volumes, each in the container its identifier names
  const char* ledger;         // "restore_created_volumes"
  std::string slot;           // "prefetch_volume_uuid"
  bool listingFails;
  std::set<std::string> deleted;    // identifiers of the volumes the start may delete
  std::set<std::string> recorded;   // UUIDs the ledger still holds after it
  std::string slotAfter;
};

std::set<std::string> volumeIds(const Json::Value& world) {
  std::set<std::string> ids;
  for (const Json::Value& container : world["containers"])
    for (const Json::Value& volume : container["volumes"]) ids.insert(volume["id"].asString());
  return ids;
}

// The start-up deletes a recorded volume only where it still is the volume a
// restore created, under one of the two names the service gives them; a
// record of anything else is forgotten and its volume left, and nothing is
// deleted or forgotten while the volumes cannot be listed.
TEST_F(VolumeLedgerTest, StartUpDeletesNoVolumeButTheServicesOwnWhateverTheStoreSays) {
  const std::vector<StartCase> cases = {
      {"a ledger entry naming a user's volume by identifier and UUID",
       {},
       R"([{"ticket":1,"name":"Archive","container":"disk4","before":[],"identifier":"disk4s2",
           "uuid":"1B3C9E4F-0402-4E2A-9C41-5D7E1A2B0402"}])",
       "", false, {}, {}, ""},
      {"a ledger entry cut short naming a user's volume",
       {},
       R"([{"ticket":1,"name":"Archive","container":"disk4","before":[],"identifier":"","uuid":""}])",
       "", false, {}, {}, ""},
      {"the prefetch slot alone naming a user's volume", {}, "", kBackupStore, false, {}, {}, ""},
      {"the prefetch slot and its ledger entry naming a user's volume",
       {},
       R"([{"ticket":1,"name":"Corvessa_Recovery_Reserved","container":"disk4","before":[],
           "identifier":"disk4s1","uuid":"1B3C9E4F-0401-4E2A-9C41-5D7E1A2B0401"}])",
       kBackupStore, false, {}, {}, ""},
      {"a temporary volume the user renamed",
       {{"disk4s3", "U-3", "Projects"}},
       R"([{"ticket":1,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],
           "identifier":"disk4s3","uuid":"U-3"}])",
       "", false, {}, {}, ""},
      {"a temporary volume whose disk was numbered anew since",
       {{"disk4s3", "U-3", kTemp}},
       R"([{"ticket":1,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],
           "identifier":"disk4s9","uuid":"U-3"}])",
       "", false, {"disk4s3"}, {}, ""},
      {"a user's volume of the temporary name, recorded nowhere", {{"disk4s3", "U-3", kTemp}}, "", "", false,
       {}, {}, ""},
      {"a temporary volume left by a killed restore",
       {{"disk4s3", "U-3", kTemp}},
       R"([{"ticket":1,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],
           "identifier":"disk4s3","uuid":"U-3"}])",
       "", false, {"disk4s3"}, {}, ""},
      {"a prefetch volume left by a killed restore",
       {{"disk1s6", "U-6", kPrefetch}},
       R"([{"ticket":4,"name":"Corvessa_Recovery_Reserved","container":"disk1","before":[],
           "identifier":"disk1s6","uuid":"U-6"}])",
       "U-6", false, {"disk1s6"}, {}, ""},
      {"a prefetch volume an earlier version recorded in the slot alone", {{"disk1s6", "U-6", kPrefetch}}, "", "U-6",
       false, {"disk1s6"}, {}, ""},
      {"a prefetch volume that is gone", {}, "", "U-GONE", false, {}, {}, ""},
      {"the volumes cannot be listed",
       {{"disk4s3", "U-3", kTemp}},
       R"([{"ticket":1,"name":"Quor_corvessa_temp_volume","container":"disk4","before":[],
           "identifier":"disk4s3","uuid":"U-3"}])",
       kBackupStore, true, {}, {"U-3", kBackupStore}, kBackupStore},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir("start-cleanup");
    SimulatedMac mac(dir.path());
    Json::Value world = mac.world();
    for (const Volume& v : c.added) {
      for (Json::Value& container : world["containers"]) {
        if (container["id"].asString() != v.id.substr(0, v.id.rfind('s'))) continue;
        Json::Value volume(Json::objectValue);
        volume["id"] = v.id;
        volume["uuid"] = v.uuid;
        volume["name"] = v.name;
        volume["roles"] = Json::Value(Json::arrayValue);
        container["volumes"].append(volume);
      }
    }
    world["refuse_list"] = c.listingFails;
    mac.write(world);
    std::set<std::string> expected;
    for (const std::string& id : volumeIds(world))
      if (c.deleted.count(id) == 0) expected.insert(id);

    Cache::KVService* store = Cache::KVService::getInstance();
    store->initialize(new Cache::MemoryStore());
    store->set(Cache::KVService::KEY_RESTORE_CREATED_VOLUMES, c.ledger);
    store->set(Cache::KVService::KEY_PREFETCH_VOLUME_UUID, c.slot);
    RecoveryService().removeRestoreLeftovers();

    EXPECT_EQ(volumeIds(mac.world()), expected);
    std::set<std::string> recorded;
    for (const VolumeLedger::Entry& entry : VolumeLedger::entries()) recorded.insert(entry.uuid);
    EXPECT_EQ(recorded, c.recorded);
    EXPECT_EQ(kv(Cache::KVService::KEY_PREFETCH_VOLUME_UUID), c.slotAfter);
  }
}

}  // namespace
