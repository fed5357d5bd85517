/*
 * Builds a table of eight keyed entries once, in the constructor, passing each file-system path
 * through rooted so that it lies under the installation root named by the environment. Every
 * getter is a lookup in that table; getCertPath appends a file name to one entry, and getDedupRepo
 * is always empty. Lookups use find and never operator[], so the map is not changed after
 * construction.
 */
#include "paths/paths-impl.h"

#include <cstdlib>

const char* const PathsImpl::kTempPath = "vorarazedova_temp_path";
const char* const PathsImpl::kSocketPath = "vavazidodada_zozoza_zovivi";
const char* const PathsImpl::kRunningFile = "vorarazedova_running_file";
const char* const PathsImpl::kWorkingPath = "vorarazedova_working_path";
const char* const PathsImpl::kDaemonFolder = "vorarazedova_daemon_folder_path";
const char* const PathsImpl::kKextV2Folder = "vorarazedova_kext_v2_folder_path";
const char* const PathsImpl::kBundleId = "vorarazedova_bundle_id";
const char* const PathsImpl::kBackupLockFile = "quor_backup_lockfile_path";

std::string PathsImpl::rooted(const std::string& path) {
  const char* root = getenv("CORVESSA_ROOT");
  // An unset or empty variable leaves the path as given, so "/tmp" stays "/tmp".
  if (root == nullptr || *root == '\0') return path;
  std::string prefix = root;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  return prefix + path;
}

PathsImpl::PathsImpl() {
  table_[kTempPath] = rooted("/tmp");
  table_[kSocketPath] = rooted("/tmp/quorvane-corvessa-recoveryd.sock");
  table_[kRunningFile] = rooted("/Library/Quorvane/RedizuziRozaduvo/running");
  table_[kWorkingPath] = rooted("/Library/Quorvane/RedizuziRozaduvo");
  table_[kDaemonFolder] =
      rooted("/Applications/Corvessa Recovery.app/Contents/Corvessa Recovery Service.app/Contents/Resources");
  table_[kKextV2Folder] = rooted("/Applications/Corvessa Recovery.app/Contents/CorvessaKextV2.kext");
  // The identifier under which macOS records the service's full disk access.
  table_[kBundleId] = "com.corvessa.recovery.service";
  table_[kBackupLockFile] = rooted("/tmp/quorvane-backup.lock");
}

// The table is complete from construction, so a plain lookup never misses for
// the fixed keys; reading it never inserts, which keeps concurrent getters safe.
std::string PathsImpl::lookup(const char* key) const {
  // find reports a miss instead of inserting, so an unknown key returns an empty text and the
  // table keeps its eight entries.
  auto it = table_.find(key);
  return it == table_.end() ? std::string() : it->second;
}

std::string PathsImpl::getWorkingSpacePath() { return lookup(kWorkingPath); }

std::string PathsImpl::getAppFolderPath() { return lookup(kDaemonFolder); }

std::string PathsImpl::getTmpPath() { return lookup(kTempPath); }

std::string PathsImpl::getDedupRepo() { return std::string(); }

// The certificate file sits directly inside the daemon folder entry, so it follows the
// installation root too.
std::string PathsImpl::getCertPath() { return lookup(kDaemonFolder) + "/certs.pem"; }

std::string PathsImpl::getRunningFilePath() { return lookup(kRunningFile); }

// Any text is accepted as a key; one outside the eight gives the empty text.
std::string PathsImpl::getExtendedPath(const std::string& key) { return lookup(key.c_str()); }
