/*
 * Tests for the process-wide Paths singleton, which answers path queries from the provider most
 * recently passed to initialize. With no provider every getter returns an empty string. With
 * PathsImpl installed, the named getters agree with getExtendedPath and the derived paths lie
 * inside the base folders. ScopedTestPaths installs temporary folders for one scope and removes
 * them when the scope ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "tests/support/test-paths.h"

namespace {

class PathsTest : public ::testing::Test {
 protected:
  // Installing nullptr clears whatever provider a test left behind, so the next fixture test
  // starts with no provider.
  void TearDown() override { Paths::getInstance()->initialize(nullptr); }
};

TEST_F(PathsTest, EveryGetterIsEmptyWithoutProvider) {
  Paths* paths = Paths::getInstance();
  // getInstance hands back the same object on every call.
  EXPECT_EQ(paths, Paths::getInstance());
  EXPECT_EQ(paths->getWorkingSpacePath(), "");
  EXPECT_EQ(paths->getAppFolderPath(), "");
  EXPECT_EQ(paths->getTmpPath(), "");
  EXPECT_EQ(paths->getDedupRepo(), "");
  EXPECT_EQ(paths->getCertPath(), "");
  EXPECT_EQ(paths->getRunningFilePath(), "");
  EXPECT_EQ(paths->getExtendedPath("vavazidodada_zozoza_zovivi"), "");
}

// The service's table: every getter answers from the same folders, and the
// derived paths lie where the service and its peers look for them.
TEST_F(PathsTest, ServiceTableIsConsistent) {
  Paths::getInstance()->initialize(new PathsImpl());
  Paths* paths = Paths::getInstance();
  // Pairs each getter's answer with the extended key that must map to the same string.
  struct Case {
    std::string getter, key;
  } cases[] = {
      {paths->getTmpPath(), "vorarazedova_temp_path"},
      {paths->getWorkingSpacePath(), "vorarazedova_working_path"},
      {paths->getAppFolderPath(), "vorarazedova_daemon_folder_path"},
      {paths->getRunningFilePath(), "vorarazedova_running_file"},
  };
  for (const Case& c : cases) {
    // rfind('/', 0) returns 0 only when the text starts with '/'; "tmp/x" gives npos.
    EXPECT_EQ(c.getter.rfind('/', 0), 0u) << c.key << " is not absolute";
    EXPECT_EQ(paths->getExtendedPath(c.key), c.getter) << c.key;
  }
  EXPECT_EQ(paths->getCertPath(), paths->getAppFolderPath() + "/certs.pem");
  EXPECT_EQ(paths->getRunningFilePath(), paths->getWorkingSpacePath() + "/running");
  EXPECT_EQ(paths->getDedupRepo(), "");
  // The socket path fits a Unix socket address.
  const std::string socket = paths->getExtendedPath("vavazidodada_zozoza_zovivi");
  EXPECT_FALSE(socket.empty());
  // 103 characters plus the terminating zero fit macOS's 104-byte sun_path.
  EXPECT_LE(socket.size(), 103u);
  for (const char* key : {"vorarazedova_kext_v2_folder_path", "quor_backup_lockfile_path", "vorarazedova_bundle_id"})
    EXPECT_FALSE(paths->getExtendedPath(key).empty()) << key;
}

TEST_F(PathsTest, UnknownKeyIsEmptyAndNotAdded) {
  PathsImpl impl;
  // size() counts table entries, so the same 8 after the lookups shows that unknown and empty keys
  // are never inserted.
  EXPECT_EQ(impl.size(), 8u);
  EXPECT_EQ(impl.getExtendedPath("no_such_key"), "");
  EXPECT_EQ(impl.getExtendedPath(""), "");
  EXPECT_EQ(impl.size(), 8u);
}

TEST_F(PathsTest, InstallingAgainReplacesTheProvider) {
  Paths::getInstance()->initialize(new PathsImpl());
  // The scoped provider replaces the one installed just before it.
  corvessa::testing::ScopedTestPaths scoped;
  EXPECT_EQ(Paths::getInstance()->getWorkingSpacePath(), scoped.root() + "/work");
}

// This is a plain TEST with no TearDown reset, so the final check itself shows that the scope
// leaves no provider.
TEST(TestPaths, RootedInTemporaryFolder) {
  std::string root;
  {
    corvessa::testing::ScopedTestPaths scoped;
    root = scoped.root();
    Paths* paths = Paths::getInstance();
    for (const std::string& dir : {paths->getWorkingSpacePath(), paths->getAppFolderPath(), paths->getTmpPath()}) {
      EXPECT_EQ(dir.rfind(root, 0), 0u) << dir;
      struct stat st;
      EXPECT_EQ(::stat(dir.c_str(), &st), 0) << dir;
    }
    EXPECT_EQ(paths->getExtendedPath("vavazidodada_zozoza_zovivi"), root + "/tmp/recoveryd.sock");
    EXPECT_LE(paths->getExtendedPath("vavazidodada_zozoza_zovivi").size(), 103u);
  }
  struct stat st;
  // A failing stat means the temporary root was deleted when the scope ended.
  EXPECT_NE(::stat(root.c_str(), &st), 0);
  EXPECT_EQ(Paths::getInstance()->getWorkingSpacePath(), "");
}

}  // namespace
