#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "paths/paths-impl.h"
#include "paths/paths.h"
#include "tests/support/test-paths.h"

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void TearDown() override { Paths::getInstance()->initialize(nullptr); }
};

TEST_F(PathsTest, EveryGetterIsEmptyWithoutProvider) {
  Paths* paths = Paths::getInstance();
  EXPECT_EQ(paths, Paths::getInstance());
  EXPECT_EQ(paths->getWorkingSpacePath(), "");
  EXPECT_EQ(paths->getAppFolderPath(), "");
  EXPECT_EQ(paths->getTmpPath(), "");
  EXPECT_EQ(paths->getDedupRepo(), "");
  EXPECT_EQ(paths->getCertPath(), "");
  EXPECT_EQ(paths->getRunningFilePath(), "");
  EXPECT_EQ(paths->getExtendedPath("vavazidodada_zozoza_zovivi"), "");
}

TEST_F(PathsTest, ServiceTable) {
  Paths::getInstance()->initialize(new PathsImpl());
  Paths* paths = Paths::getInstance();
  const std::string daemon =
      "/Applications/Corvessa Recovery.app/Contents/Corvessa Recovery Service.app/Contents/Resources";
  EXPECT_EQ(paths->getTmpPath(), "/tmp");
  EXPECT_EQ(paths->getWorkingSpacePath(), "/Library/Quorvane/RedizuziRozaduvo");
  EXPECT_EQ(paths->getAppFolderPath(), daemon);
  EXPECT_EQ(paths->getCertPath(), daemon + "/certs.pem");
  EXPECT_EQ(paths->getDedupRepo(), "");
  EXPECT_EQ(paths->getRunningFilePath(), "/Library/Quorvane/RedizuziRozaduvo/running");

  struct Case {
    const char* key;
    std::string value;
  } cases[] = {
      {"vorarazedova_temp_path", "/tmp"},
      {"vavazidodada_zozoza_zovivi", "/tmp/quorvane-corvessa-recoveryd.sock"},
      {"vorarazedova_running_file", "/Library/Quorvane/RedizuziRozaduvo/running"},
      {"vorarazedova_working_path", "/Library/Quorvane/RedizuziRozaduvo"},
      {"vorarazedova_daemon_folder_path", daemon},
      {"vorarazedova_kext_v2_folder_path", "/Applications/Corvessa Recovery.app/Contents/CorvessaKextV2.kext"},
      {"quor_backup_lockfile_path", "/tmp/quorvane-backup.lock"},
  };
  for (const Case& c : cases) EXPECT_EQ(paths->getExtendedPath(c.key), c.value) << c.key;
  EXPECT_FALSE(paths->getExtendedPath("vorarazedova_bundle_id").empty());
}

TEST_F(PathsTest, UnknownKeyIsEmptyAndNotAdded) {
  PathsImpl impl;
  EXPECT_EQ(impl.size(), 8u);
  EXPECT_EQ(impl.getExtendedPath("no_such_key"), "");
  EXPECT_EQ(impl.getExtendedPath(""), "");
  EXPECT_EQ(impl.size(), 8u);
}

TEST_F(PathsTest, InstallingAgainReplacesTheProvider) {
  Paths::getInstance()->initialize(new PathsImpl());
  corvessa::testing::ScopedTestPaths scoped;
  EXPECT_EQ(Paths::getInstance()->getWorkingSpacePath(), scoped.root() + "/work");
}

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
  EXPECT_NE(::stat(root.c_str(), &st), 0);
  EXPECT_EQ(Paths::getInstance()->getWorkingSpacePath(), "");
}

}  // namespace
