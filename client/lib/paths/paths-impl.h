// The service's path provider: eight fixed entries, set when it is built.
//
// Every fixed path of the table lies under the installation root, the value of
// the environment variable CORVESSA_ROOT (without a trailing '/') when it is
// set and the file-system root otherwise. Setting it runs the service in a
// folder of its own: "/tmp/quorvane-corvessa-recoveryd.sock" becomes
// "$CORVESSA_ROOT/tmp/quorvane-corvessa-recoveryd.sock", and so on.
#pragma once

#include <map>
#include <string>

#include "paths/paths.h"

class PathsImpl : public Paths::Impl {
 public:
  // Keys of the table, for getExtendedPath.
  static const char* const kTempPath;         // "vorarazedova_temp_path"
  static const char* const kSocketPath;       // "vavazidodada_zozoza_zovivi"
  static const char* const kRunningFile;      // "vorarazedova_running_file"
  static const char* const kWorkingPath;      // "vorarazedova_working_path"
  static const char* const kDaemonFolder;     // "vorarazedova_daemon_folder_path"
  static const char* const kKextV2Folder;     // "vorarazedova_kext_v2_folder_path"
  static const char* const kBundleId;         // "vorarazedova_bundle_id"
  static const char* const kBackupLockFile;   // "quor_backup_lockfile_path"

  // Fills the eight entries under the installation root read now; nothing
  // changes them afterwards, so every getter is safe from any thread.
  PathsImpl();

  // `path` (absolute) under the installation root: `path` itself when
  // CORVESSA_ROOT is unset or empty. Thread-safe while no one changes the
  // environment.
  static std::string rooted(const std::string& path);
  ~PathsImpl() override = default;
  PathsImpl(const PathsImpl&) = delete;
  PathsImpl& operator=(const PathsImpl&) = delete;

  std::string getWorkingSpacePath() override;  // "vorarazedova_working_path"
  std::string getAppFolderPath() override;     // "vorarazedova_daemon_folder_path"
  std::string getTmpPath() override;           // "vorarazedova_temp_path"
  std::string getDedupRepo() override;         // always empty
  std::string getCertPath() override;          // daemon folder + "/certs.pem"
  std::string getRunningFilePath() override;   // "vorarazedova_running_file"
  // Any of the eight keys; the empty text for another key, which is not added.
  std::string getExtendedPath(const std::string& key) override;

  // How many entries the table holds (eight).
  size_t size() const { return table_.size(); }

 private:
  std::string lookup(const char* key) const;

  std::map<std::string, std::string> table_;
};
