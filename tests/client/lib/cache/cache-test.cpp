/*
 * Tests the key-value cache: an in-memory store, a file store that keeps all its entries as one
 * JSON object in a single file, and the KVService singleton that passes get and set to whichever
 * store was installed. The file store tests work inside a fresh temporary folder and check what
 * reaches the disk: the object's members, owner-only permissions, no temporary file left beside
 * it, and the earlier contents kept in memory whenever a write cannot complete. KVService tests
 * install a null store before and after each test, because the singleton's state outlives any one
 * test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cache/file-store.h"
#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {

// Returns 0 when stat fails, so a missing file never matches 0600; the mask keeps only the
// permission, setuid, setgid and sticky bits and drops the file type.
mode_t modeOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Uses lstat, so a symlink counts as existing even when its target is gone, and the link itself is
// what is checked.
bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    // Only the path is chosen here; the file is not created, so each test starts from an absent
    // store file.
    kv_ = dir_ / "kv";
  }

  TempDir dir_{"cache-test"};
  std::string kv_;
};

TEST(MemoryStore, SetGetReplace) {
  Cache::MemoryStore store;
  std::string value = "stale";
  // A missing key gives -1 and overwrites the out value with an empty text, which is why it starts
  // as "stale".
  EXPECT_EQ(store.get("k", value), -1);
  EXPECT_EQ(value, "");
  EXPECT_EQ(store.set("k", "1"), 0);
  EXPECT_EQ(store.set("k", "2"), 0);
  EXPECT_EQ(store.get("k", value), 0);
  EXPECT_EQ(value, "2");
}

TEST_F(FileStoreTest, FreshWorkingSpace) {
  kit::testing::LogCapture log;
  Cache::FileStore store;
  store.setPath(kv_);
  // An absent file is logged as a failed load but still leaves a usable, empty store, and nothing
  // is written to disk until the first set.
  EXPECT_TRUE(log.contains("load failed: " + kv_));
  std::string value = "stale";
  EXPECT_EQ(store.get(Cache::KVService::KEY_ID, value), -1);
  EXPECT_EQ(value, "");
  EXPECT_FALSE(exists(kv_));

  ASSERT_EQ(store.set("id", "token"), 0);
  Json::Value onDisk;
  ASSERT_TRUE(JsonUtils::FromString(readFileBytes(kv_), &onDisk, nullptr));
  EXPECT_EQ(onDisk, JsonUtils::FromString(R"({"id":"token"})"));
  // The file is left owner-readable and writable only, and no ".tmp" name remains after a
  // successful set.
  EXPECT_EQ(modeOf(kv_), 0600u);
  EXPECT_FALSE(exists(kv_ + ".tmp"));
}

TEST_F(FileStoreTest, SurvivesRestart) {
  {
    Cache::FileStore store;
    store.setPath(kv_);
    ASSERT_EQ(store.set("id", "t-1"), 0);
    ASSERT_EQ(store.set("account", "alice"), 0);
    // Each set writes through to the file, so the later store reads "t-2", the last value given
    // for "id".
    ASSERT_EQ(store.set("id", "t-2"), 0);
  }
  kit::testing::LogCapture log;
  Cache::FileStore again;
  again.setPath(kv_);
  EXPECT_FALSE(log.contains("load failed"));
  std::string value;
  EXPECT_EQ(again.get("id", value), 0);
  EXPECT_EQ(value, "t-2");
  EXPECT_EQ(again.get("account", value), 0);
  EXPECT_EQ(value, "alice");
}

TEST_F(FileStoreTest, ClearedKeyStaysAsEmptyText) {
  Cache::FileStore store;
  store.setPath(kv_);
  ASSERT_EQ(store.set("cms_address", "console"), 0);
  // Setting an empty text keeps the member in the file with that empty value, so get then succeeds
  // with "" instead of reporting a missing key.
  ASSERT_EQ(store.set("cms_address", ""), 0);
  std::string value = "x";
  EXPECT_EQ(store.get("cms_address", value), 0);
  EXPECT_EQ(value, "");
  EXPECT_TRUE(JsonUtils::FromString(readFileBytes(kv_)).isMember("cms_address"));
}

TEST_F(FileStoreTest, UnusableFileIsLoggedAndOverwrittenWhole) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", "this is not json {"},
      {"array", R"(["id","t"])"},
      {"string", R"("id")"},
      {"empty file", ""},
  };
  // Every case rewrites the same file; contents that parse but are not an object are refused like
  // text that is not JSON.
  for (const Case& c : cases) {
    {
      std::ofstream out(kv_, std::ios::trunc);
      out << c.text;
    }
    kit::testing::LogCapture log;
    Cache::FileStore store;
    store.setPath(kv_);
    EXPECT_TRUE(log.contains("load failed: " + kv_)) << c.name;
    std::string value;
    EXPECT_EQ(store.get("id", value), -1) << c.name;
    ASSERT_EQ(store.set("native_login", "1"), 0) << c.name;
    // After a failed load the next set writes an object holding only the new key, so the unusable
    // contents are replaced instead of merged.
    EXPECT_EQ(JsonUtils::FromString(readFileBytes(kv_)), JsonUtils::FromString(R"({"native_login":"1"})")) << c.name;
  }
}

TEST_F(FileStoreTest, MembersThatAreNotStrings) {
  {
    std::ofstream out(kv_);
    out << R"({"n": 12345, "b": true, "z": null, "o": {"a": 1}, "l": [1]})";
  }
  Cache::FileStore store;
  store.setPath(kv_);
  struct Case {
    const char* key;
    int result;
    std::string value;
  } cases[] = {{"n", 0, "12345"}, {"b", 0, "true"}, {"z", 0, ""}, {"o", -1, ""}, {"l", -1, ""}};
  for (const Case& c : cases) {
    std::string value = "stale";
    EXPECT_EQ(store.get(c.key, value), c.result) << c.key;
    EXPECT_EQ(value, c.value) << c.key;
  }
}

TEST_F(FileStoreTest, ExistingFileBecomesOwnerOnly) {
  {
    std::ofstream out(kv_);
    out << R"({"id":"t"})";
  }
  ::chmod(kv_.c_str(), 0644);
  Cache::FileStore store;
  store.setPath(kv_);
  ASSERT_EQ(store.set("id", "u"), 0);
  EXPECT_EQ(modeOf(kv_), 0600u);
}

TEST_F(FileStoreTest, SetWithoutPathOrWritableFolderFails) {
  Cache::FileStore noPath;
  // Without setPath there is no file to write, so the set fails.
  EXPECT_EQ(noPath.set("id", "t"), -1);

  // The folder of the file is gone: nothing can be written, and the store keeps
  // answering with what it had.
  Cache::FileStore store;
  store.setPath(kv_);
  ASSERT_EQ(store.set("id", "old"), 0);
  dir_.remove();
  kit::testing::LogCapture log;
  // With the folder removed the write fails and is logged, while the in-memory entry keeps its old
  // value instead of taking the new one.
  EXPECT_EQ(store.set("id", "new"), -1);
  EXPECT_TRUE(log.contains("cannot replace " + kv_));
  std::string value;
  EXPECT_EQ(store.get("id", value), 0);
  EXPECT_EQ(value, "old");
}

TEST_F(FileStoreTest, StaleTempFileFromInterruptedWriteIsIgnored) {
  {
    Cache::FileStore store;
    store.setPath(kv_);
    ASSERT_EQ(store.set("id", "whole"), 0);
  }
  {
    std::ofstream half(kv_ + ".tmp");
    // The partly written temporary file models a rewrite that stopped midway; loading reads only
    // the real file and never this one.
    half << "{\n   \"id\" : \"ne";
  }
  Cache::FileStore store;
  store.setPath(kv_);
  std::string value;
  EXPECT_EQ(store.get("id", value), 0);
  EXPECT_EQ(value, "whole");
  ASSERT_EQ(store.set("jwt_token", "j"), 0);
  // The next set replaces the leftover temporary file and leaves no trace of it, and the on-disk
  // object keeps "id" beside the new key.
  EXPECT_FALSE(exists(kv_ + ".tmp"));
  EXPECT_EQ(JsonUtils::FromString(readFileBytes(kv_)), JsonUtils::FromString(R"({"id":"whole","jwt_token":"j"})"));
}

// Whoever can write the folder may swap the temporary name for a link at any
// moment of a rewrite: the link is never followed, and every set either lands
// or fails leaving the store as it was.
TEST_F(FileStoreTest, LinkPlantedAtTheTemporaryNameIsNeverFollowed) {
  const std::string outside = dir_ / "outside";
  const std::string link = dir_ / "link";
  const std::string temp = kv_ + ".tmp";
  { std::ofstream(outside) << "untouched"; }
  std::atomic<bool> done{false};
  // The thread keeps creating a link to outside and moving it onto the temporary name, so a link
  // may be in place at any point of each rewrite.
  std::thread planter([&] {
    while (!done) {
      ::symlink(outside.c_str(), link.c_str());
      ::rename(link.c_str(), temp.c_str());
    }
  });
  Cache::FileStore store;
  store.setPath(kv_);
  std::string kept;
  for (int i = 0; i < 300; ++i) {
    const std::string value = std::to_string(i);
    const int result = store.set("id", value);
    // A set may fail while the link is in place but has to return one of the two known codes.
    ASSERT_TRUE(result == 0 || result == -1) << result;
    if (result == 0) kept = value;
    std::string now;
    store.get("id", now);
    // kept starts empty, so if every set so far has failed, get must still report an empty id; a
    // failed set therefore never changes what get returns.
    EXPECT_EQ(now, kept) << i;
  }
  done = true;
  planter.join();
  // The outside file's unchanged text shows that no write went through the planted link.
  EXPECT_EQ(readFileBytes(outside), "untouched");
}

class KVServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A null store resets the singleton; TearDown does the same, so no store from this test
    // remains installed for the next one.
    Cache::KVService::getInstance()->initialize(nullptr);
    ASSERT_TRUE(dir_.ok());
  }
  void TearDown() override { Cache::KVService::getInstance()->initialize(nullptr); }

  TempDir dir_{"cache-test"};
};

TEST_F(KVServiceTest, RefusesWithoutStoreOrKey) {
  Cache::KVService* kv = Cache::KVService::getInstance();
  EXPECT_EQ(kv, Cache::KVService::getInstance());
  std::string value = "untouched";
  EXPECT_EQ(kv->set("id", "t"), -1);
  // With no store both calls fail, and get leaves the out value as it was, unlike the stores
  // themselves, which clear it.
  EXPECT_EQ(kv->get("id", value), -1);
  EXPECT_EQ(value, "untouched");

  EXPECT_EQ(kv->initialize(new Cache::MemoryStore()), 0);
  // An empty key is refused even once a store is installed, again without touching the out value.
  EXPECT_EQ(kv->set("", "t"), -1);
  EXPECT_EQ(kv->get("", value), -1);
  EXPECT_EQ(value, "untouched");
  EXPECT_EQ(kv->set("id", "t"), 0);
  EXPECT_EQ(kv->get("id", value), 0);
  EXPECT_EQ(value, "t");

  // A new store replaces the old one and its entries.
  EXPECT_EQ(kv->initialize(new Cache::MemoryStore()), 0);
  // The second initialize installs a new, empty store, so the entry set earlier is no longer
  // found.
  EXPECT_EQ(kv->get("id", value), -1);
}

TEST_F(KVServiceTest, ConcurrentSetsAllLand) {
  const std::string path = dir_ / "kv";
  auto* store = new Cache::FileStore();
  store->setPath(path);
  // The store is handed to the singleton as a raw pointer and is not deleted by this test.
  Cache::KVService::getInstance()->initialize(store);

  // Four threads with twenty-five keys each give 100 distinct keys, all written through the same
  // file store.
  const int kThreads = 4, kKeys = 25;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      for (int i = 0; i < kKeys; ++i) {
        // For example, thread 2 at step 7 writes key "k2_7" with value "k2_7v".
        const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
        if (Cache::KVService::getInstance()->set(key, key + "v") != 0) ++failures[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int f : failures) EXPECT_EQ(f, 0);

  Json::Value onDisk = JsonUtils::FromString(readFileBytes(path));
  ASSERT_TRUE(onDisk.isObject());
  // All 100 members must be in the file, so concurrent sets do not drop one another's entries when
  // the whole object is rewritten.
  EXPECT_EQ(onDisk.size(), static_cast<Json::ArrayIndex>(kThreads * kKeys));
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
      EXPECT_EQ(onDisk[key].asString(), key + "v");
    }
}

TEST(KVServiceKeys, ThirtyDistinctNames) {
  using K = Cache::KVService;
  const std::pair<const std::string*, const char*> keys[] = {
      {&K::KEY_RECOVERY_LAST_STATUS_REQUEST, "recovery_last_status"},
      {&K::KEY_RECOVERY_USER_INFO, "user_info"},
      {&K::KEY_PMX_RECOVERY_ACCOUNT, "account"},
      {&K::KEY_PMX_RECOVERY_ALLOW_UNTRUST, "allow_untrust"},
      {&K::KEY_PMX_CMS_ADDRESS, "cms_address"},
      {&K::KEY_ID, "id"},
      {&K::KEY_NATIVE_LOGIN, "native_login"},
      {&K::KEY_CONNECTION, "connection"},
      {&K::KEY_PROXY_INFO, "proxy_info"},
      {&K::KEY_PREFETCH_VOLUME_UUID, "prefetch_volume_uuid"},
      {&K::KEY_JWT_TOKEN, "jwt_token"},
      {&K::KEY_DP_PUB_KEY, "dp_pub_key"},
      {&K::KEY_RECOVERY_MAIN_ACCOUNT_ID, "main_account_id"},
      {&K::KEY_RECOVERY_NIMBRA_SERVICE_URL, "NIMBRASERVICE_URL"},
      {&K::KEY_BACKED_UP, "backed_up"},
      {&K::KEY_MASS_DEPLOY, "mass_deploy"},
      {&K::KEY_SERVER_NEXT_BACKUP_TIME, "server_next_backup_time"},
      {&K::KEY_NEXT_BACKUP_TIME_OFFSET, "next_backup_time_offset"},
      {&K::KEY_CACHE_VOL_ID, "cache_volume_id"},
      {&K::KEY_CACHE_VOL_UUID, "cache_volume_uuid"},
      {&K::KEY_CACHE_VOL_MOUNT_PATH, "cache_volume_mount_path"},
      {&K::KEY_LAST_BOOT_TIME, "last_boot_time"},
      {&K::KEY_LAST_PANIC_TIMESTAMP, "last_panic_timestamp"},
      {&K::KEY_LAST_BACKUP_TIME, "last_backup_time"},
      {&K::KEY_LAST_BACKUP_STATUS, "last_backup_status"},
      {&K::KEY_BANDWIDTH, "bandwidth"},
      {&K::KEY_ABNORMALLY_EXIT_TIMES, "abnormally_exit_times"},
      {&K::KEY_TASK_NEXT_BACKUP_INFO, "task_next_backup_info"},
      {&K::KEY_DEVICE_UUID, "device_uuid"},
      {&K::KEY_DP_IP_LIST, "dp_ip_list"},
  };
  std::set<std::string> names;
  for (const auto& k : keys) {
    EXPECT_EQ(*k.first, k.second);
    names.insert(*k.first);
  }
  // The set keeps only distinct names, so a size of 30 shows that no two constants share a key.
  EXPECT_EQ(names.size(), 30u);
}

}  // namespace
