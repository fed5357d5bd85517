/*
 * Maps the service's path keys to locations under one temporary root, and ScopedTestPaths installs
 * that map into the Paths singleton for the lifetime of a scope. Construction makes the folder and
 * then installs the provider. Destruction uninstalls it, and the member TempDir then removes the
 * folder.
 */
#include "tests/support/test-paths.h"

#include <sys/stat.h>

#include <stdexcept>

#include "paths/paths-impl.h"

namespace corvessa {
namespace testing {

TestPathsImpl::TestPathsImpl(const std::string& root) {
  const std::string work = root + "/work", app = root + "/app", tmp = root + "/tmp";
  // mkdir results are ignored, so an existing folder is fine and a failure shows up later when a
  // path is used.
  for (const std::string& dir : {work, app, tmp}) ::mkdir(dir.c_str(), 0755);
  table_[PathsImpl::kTempPath] = tmp;
  table_[PathsImpl::kSocketPath] = tmp + "/recoveryd.sock";
  table_[PathsImpl::kRunningFile] = work + "/running";
  table_[PathsImpl::kWorkingPath] = work;
  table_[PathsImpl::kDaemonFolder] = app;
  table_[PathsImpl::kKextV2Folder] = app + "/CorvessaKextV2.kext";
  // The bundle id is the only value taken from the service's own provider rather than placed under
  // the root.
  table_[PathsImpl::kBundleId] = PathsImpl().getExtendedPath(PathsImpl::kBundleId);
  table_[PathsImpl::kBackupLockFile] = tmp + "/backup.lock";
}

std::string TestPathsImpl::value(const std::string& key) const {
  auto it = table_.find(key);
  // An unknown key gives an empty string rather than an error.
  return it == table_.end() ? std::string() : it->second;
}

ScopedTestPaths::ScopedTestPaths() : root_("cvt", TempDir::kShortBase) {
  // Without a folder every location would land under "/".
  if (!root_.ok()) throw std::runtime_error("cannot make a temporary folder");
  // The provider is installed only after the root exists, so every path it hands out lies inside
  // that root.
  Paths::getInstance()->initialize(new TestPathsImpl(root_.path()));
}

// The folder goes after this body, once no provider points into it.
ScopedTestPaths::~ScopedTestPaths() { Paths::getInstance()->initialize(nullptr); }

}  // namespace testing
}  // namespace corvessa
