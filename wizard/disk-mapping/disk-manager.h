// The wizard's two disk layouts: the local Mac's and the backed-up device's.
#pragma once

#include <json/json.h>

#include <QMutex>

#include <memory>
#include <string>

#include "disk-layout/recovery-ui-layout.h"

namespace Recovery {

class DiskManagerImpl;

// Holds the local and backed-up layouts for as long as the wizard runs and
// hands out copies (see DiskManagerImpl for what each call does). Every call
// takes one mutex for its whole length, so the controller thread can read a
// layout while the GUI thread replaces it. Nothing fails or reports anything:
// missing or mistyped JSON reads as empty lists, 0, empty text or false. Not
// copyable.
class DiskManager {
 public:
  // The process-wide instance, made on first use and kept until exit.
  static DiskManager* getInstance();

  DiskManager();
  ~DiskManager();
  DiskManager(const DiskManager&) = delete;
  DiskManager& operator=(const DiskManager&) = delete;

  // The "get_volume_info" answer becomes the local layout.
  void initLocal(const Json::Value& answer);
  // One backup-version record (the object holding "device_spec") becomes
  // the backed-up layout.
  void initRemote(const Json::Value& version);
  // The backed-up layout's arch (and with `withVersion` its macos_version)
  // from an OS name such as "13.4.1-x64-arm".
  void parseOsName(const std::string& osName, bool withVersion);

  // Copies; an empty layout (arch 0) before the first init.
  RecoveryUILayout localDiskLayout() const;
  RecoveryUILayout remoteDiskLayout() const;

 private:
  mutable QMutex mutex_;
  std::unique_ptr<DiskManagerImpl> impl_;
};

}  // namespace Recovery
