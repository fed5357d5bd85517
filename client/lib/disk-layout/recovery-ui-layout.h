// The disk layout exchanged with the wizard: containers only, with the host's
// architecture and macOS version.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "disk-layout/disk-layout.h"

// A DiskLayout with four more members, each bearing the name of its JSON key.
// Every DiskLayout operation applies to it; toJson, fromJson and clear hide
// the base's ones (no virtual dispatch: call them on a RecoveryUILayout).
// Copyable and movable member-wise. Not synchronised: one thread at a time.
class RecoveryUILayout : public DiskLayout {
 public:
  int32_t arch = 0;  // 1 Apple silicon, 2 Intel, 0 unset
  std::string macos_version;
  bool defined_internal = false;  // the stores' "internal" flags are meaningful
  bool apfs_only = false;         // the backup images are APFS-only images

  // Empties both lists and resets the four members to 0, the empty text,
  // false and false.
  void clear();

  // clear(), then copies `layout`'s container list; its disk images are not
  // taken.
  void fromDiskLayout(const DiskLayout& layout);

  // The DiskLayout JSON with "arch", "macos_version", "defined_internal" and
  // "apfs_only" added; always an object.
  Json::Value toJson() const;

  // clear(), then reads the elements of "apfs_containers" and the four
  // members, each only when present. "disk_images" is not read: the layout
  // never has disk images afterwards. Returns 0, or -1 when `value` or a
  // container is neither an object nor null or a member holds a value of the
  // wrong kind; what was read before the fault stays.
  int fromJson(const Json::Value& value);
};
