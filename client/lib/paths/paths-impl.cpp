#include "paths/paths-impl.h"

const char* const PathsImpl::kTempPath = "vorarazedova_temp_path";
const char* const PathsImpl::kSocketPath = "vavazidodada_zozoza_zovivi";
const char* const PathsImpl::kRunningFile = "vorarazedova_running_file";
const char* const PathsImpl::kWorkingPath = "vorarazedova_working_path";
const char* const PathsImpl::kDaemonFolder = "vorarazedova_daemon_folder_path";
const char* const PathsImpl::kKextV2Folder = "vorarazedova_kext_v2_folder_path";
const char* const PathsImpl::kBundleId = "vorarazedova_bundle_id";
const char* const PathsImpl::kBackupLockFile = "quor_backup_lockfile_path";

PathsImpl::PathsImpl() {
  table_[kTempPath] = "/tmp";
  table_[kSocketPath] = "/tmp/quorvane-corvessa-recoveryd.sock";
  table_[kRunningFile] = "/Library/Quorvane/RedizuziRozaduvo/running";
  table_[kWorkingPath] = "/Library/Quorvane/RedizuziRozaduvo";
  table_[kDaemonFolder] =
      "/Applications/Corvessa Recovery.app/Contents/Corvessa Recovery Service.app/Contents/Resources";
  table_[kKextV2Folder] = "/Applications/Corvessa Recovery.app/Contents/CorvessaKextV2.kext";
  // The identifier under which macOS records the service's full disk access.
  table_[kBundleId] = "com.corvessa.recovery.service";
  table_[kBackupLockFile] = "/tmp/quorvane-backup.lock";
}

// The table is complete from construction, so a plain lookup never misses for
// the fixed keys; reading it never inserts, which keeps concurrent getters safe.
std::string PathsImpl::lookup(const char* key) const {
  auto it = table_.find(key);
  return it == table_.end() ? std::string() : it->second;
}

std::string PathsImpl::getWorkingSpacePath() { return lookup(kWorkingPath); }

std::string PathsImpl::getAppFolderPath() { return lookup(kDaemonFolder); }

std::string PathsImpl::getTmpPath() { return lookup(kTempPath); }

std::string PathsImpl::getDedupRepo() { return std::string(); }

std::string PathsImpl::getCertPath() { return lookup(kDaemonFolder) + "/certs.pem"; }

std::string PathsImpl::getRunningFilePath() { return lookup(kRunningFile); }

std::string PathsImpl::getExtendedPath(const std::string& key) { return lookup(key.c_str()); }
