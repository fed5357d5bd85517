// A rewrite of the store's file interrupted before it takes effect must leave the
// earlier file whole. This program replaces the C library's rename() with a hook
// that can fail it or end the process at that very moment, as a crash would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "cache/file-store.h"
#include "json/json-utils.h"
#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"

namespace {
enum class RenameHook { kPass, kFail, kCrash };
std::atomic<RenameHook> renameHook{RenameHook::kPass};
}  // namespace

extern "C" int rename(const char* from, const char* to) {
  switch (renameHook.load()) {
    case RenameHook::kFail:
      errno = EIO;
      return -1;
    case RenameHook::kCrash:
      ::_exit(42);
    case RenameHook::kPass:
      break;
  }
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace {

class FileStoreCrashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    kv_ = dir_ / "kv";
    Cache::FileStore store;
    store.setPath(kv_);
    ASSERT_EQ(store.set("id", "old-token"), 0);
    ASSERT_EQ(store.set("account", "alice"), 0);
    before_ = readFileBytes(kv_);
  }
  void TearDown() override {
    renameHook = RenameHook::kPass;
  }

  void expectOldEntries(Cache::FileStore& store) {
    std::string value;
    EXPECT_EQ(store.get("id", value), 0);
    EXPECT_EQ(value, "old-token");
    EXPECT_EQ(store.get("account", value), 0);
    EXPECT_EQ(value, "alice");
  }

  TempDir dir_{"file-store-crash-test"};
  std::string kv_;
  std::string before_;
};

TEST_F(FileStoreCrashTest, CrashBeforeRenameLeavesOldFileWhole) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Cache::FileStore store;
    store.setPath(kv_);
    renameHook = RenameHook::kCrash;
    store.set("id", "new-token");
    ::_exit(0);  // not reached: the hook ends the process first
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 42) << "the rewrite never reached its rename";

  // The new document was fully written beside the file, but the file is untouched.
  EXPECT_EQ(readFileBytes(kv_), before_);
  EXPECT_EQ(JsonUtils::FromString(readFileBytes(kv_ + ".tmp"))["id"].asString(), "new-token");

  kit::testing::LogCapture log;
  Cache::FileStore restarted;
  restarted.setPath(kv_);
  EXPECT_FALSE(log.contains("load failed"));
  expectOldEntries(restarted);
  ASSERT_EQ(restarted.set("native_login", "1"), 0);
  EXPECT_EQ(::access((kv_ + ".tmp").c_str(), F_OK), -1);
}

TEST_F(FileStoreCrashTest, FailedRenameReportsFailureAndKeepsOldEntries) {
  Cache::FileStore store;
  store.setPath(kv_);
  renameHook = RenameHook::kFail;
  kit::testing::LogCapture log;
  EXPECT_EQ(store.set("id", "new-token"), -1);
  EXPECT_TRUE(log.contains("cannot replace " + kv_));
  renameHook = RenameHook::kPass;

  EXPECT_EQ(readFileBytes(kv_), before_);
  EXPECT_EQ(::access((kv_ + ".tmp").c_str(), F_OK), -1);
  expectOldEntries(store);

  ASSERT_EQ(store.set("id", "new-token"), 0);
  std::string value;
  Cache::FileStore restarted;
  restarted.setPath(kv_);
  EXPECT_EQ(restarted.get("id", value), 0);
  EXPECT_EQ(value, "new-token");
}

}  // namespace
