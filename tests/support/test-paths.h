// A path provider for tests: every location lives under one temporary folder, so
// no test needs the service's fixed system paths.
//
//   corvessa::testing::ScopedTestPaths paths;          // makes /tmp/cvt-XXXXXX
//   Paths::getInstance()->getWorkingSpacePath();       // <root>/work
//
// Link the target corvessa-test-paths.
#pragma once

#include <map>
#include <string>

#include "paths/paths.h"
#include "tests/support/temp-dir.h"

namespace corvessa {
namespace testing {

// Same keys and getters as the service's provider, values rooted at `root`:
//   working space <root>/work, app folder <root>/app, tmp <root>/tmp,
//   running file <root>/work/running, cert <root>/app/certs.pem,
//   socket <root>/tmp/recoveryd.sock, lock file <root>/tmp/backup.lock,
//   kext folder <root>/app/CorvessaKextV2.kext, bundle id as the service's.
// The constructor creates the work, app and tmp folders. Not copyable.
class TestPathsImpl : public Paths::Impl {
 public:
  explicit TestPathsImpl(const std::string& root);
  TestPathsImpl(const TestPathsImpl&) = delete;
  TestPathsImpl& operator=(const TestPathsImpl&) = delete;

  std::string getWorkingSpacePath() override { return value("vorarazedova_working_path"); }
  std::string getAppFolderPath() override { return value("vorarazedova_daemon_folder_path"); }
  std::string getTmpPath() override { return value("vorarazedova_temp_path"); }
  std::string getDedupRepo() override { return std::string(); }
  std::string getCertPath() override { return getAppFolderPath() + "/certs.pem"; }
  std::string getRunningFilePath() override { return value("vorarazedova_running_file"); }
  std::string getExtendedPath(const std::string& key) override { return value(key); }

 private:
  std::string value(const std::string& key) const;
  std::map<std::string, std::string> table_;
};

// Makes a fresh temporary folder (short, so that the socket path fits), installs
// a TestPathsImpl rooted there, and on destruction uninstalls it and removes the
// folder with everything in it. Throws std::runtime_error when the folder
// cannot be made.
class ScopedTestPaths {
 public:
  ScopedTestPaths();
  ~ScopedTestPaths();
  ScopedTestPaths(const ScopedTestPaths&) = delete;
  ScopedTestPaths& operator=(const ScopedTestPaths&) = delete;

  const std::string& root() const { return root_.path(); }

 private:
  TempDir root_;
};

}  // namespace testing
}  // namespace corvessa
