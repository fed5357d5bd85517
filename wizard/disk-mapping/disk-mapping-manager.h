// The wizard's restore plan: which backed-up volumes and volume groups go into
// which local container, whether the backed-up system group replaces the local
// one, which local volumes a restored volume replaces and which local volumes
// and groups are deleted; with the bytes each local container would hold.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "disk-layout/apfs-container.h"
#include "disk-layout/mapping-info.h"
#include "disk-layout/recovery-ui-layout.h"
#include "disk-mapping/plan-views.h"

namespace Recovery {

// Every edit keeps the plan and the planned used bytes of each local container
// in step: placing an item charges its size to the target container, replacing
// or deleting a local item credits that item's size, undoing either reverses
// it; a credit never takes a container below zero. Edits and checks are logged
// under "disk_map_debug"; nothing throws, a failed edit returns -1 and leaves
// the plan as it was.
//
// Thread safety: one mutex guards the whole state, so the controller thread
// can copy the plan (getMappingInfo) while the GUI thread edits it. Not
// copyable.
class DiskMappingManager {
 public:
  // (the container's disk_number, its planned used bytes, its capacity)
  using Shortfall = std::tuple<int, uint64_t, uint64_t>;

  // The process-wide instance, made on first use and kept until exit.
  static DiskMappingManager* getInstance();

  DiskMappingManager() = default;
  DiskMappingManager(const DiskMappingManager&) = delete;
  DiskMappingManager& operator=(const DiskMappingManager&) = delete;

  // Starts an empty plan for the two layouts (copies are kept): every local
  // container's planned used bytes are its used_size; the backed-up
  // containers' sizes go into "container_size_map"; the local boot group's
  // container becomes the system container, which keeps a reserve free (1 %
  // of its size below 500 GiB, else 5 GiB). Drops every earlier edit.
  void initialize(const RecoveryUILayout& local, const RecoveryUILayout& remote);

  // A copy of the plan; empty before the first initialize.
  MappingInfo getMappingInfo() const;

  // The first boot volume group of `layout` (containers, then groups, in
  // order), its container's identifier and that container's total_size.
  // False, with the outputs emptied and `size` 0, when there is none.
  static bool getSystemVG(const RecoveryUILayout& layout, APFSVolumeGroup& group, std::string& container,
                          uint64_t& size);

  // ---- Edits ----

  // Places (`restored`) or withdraws a backed-up stand-alone volume. An empty
  // `container` names the first local container. With `replace` the volume
  // replaces the target container's local volume of the same uuid, if there
  // is one not marked for deletion. Placing it again where it already is
  // changes nothing. 0, or -1 before initialize, without local containers,
  // or for a container that is not local.
  int restoreAPFSVolume(const APFSVolume& volume, const std::string& container, bool restored, bool replace);
  // Places or withdraws a backed-up volume group; a boot group sets or clears
  // the system restore instead (the container is then not used). A group
  // without volumes changes nothing and gives 0. -1 before initialize,
  // without local containers, or when a system restore is asked for a Mac
  // without a local boot group.
  int restoreAPFSVG(const APFSVolumeGroup& group, const std::string& container, bool restored);
  // Sets (`restore`) or clears the restore of the backed-up boot group onto
  // the system container; the group is kept as "system_vg" either way. A
  // restore is not planned when there is no local system container.
  void restoreVGBoot(const APFSVolumeGroup& group, bool restore);
  // Marks a local stand-alone volume / volume group for deletion and credits
  // its size; marking again changes nothing. A restored volume that replaced
  // the marked volume is restored as a new volume instead. -1 when the item
  // is not in the local layout (a group also when it has no volumes, or when
  // it is the local system group while the system restore is planned).
  int removeLocalVolume(const APFSVolume& volume);
  int removeLocalVG(const APFSVolumeGroup& group);
  // Takes a deletion mark back and charges the size again; -1 when the item
  // is not marked (or is the local system group while the system restore is
  // planned).
  int restoreDeletedLocalVolume(const APFSVolume& volume);
  int restoreDeletedLocalVG(const APFSVolumeGroup& group);
  // Every placed volume that replaces a local volume becomes a new volume.
  // -1 before initialize.
  int mappingSplitToNewVolumes();
  // Every placed volume whose target container holds a local volume of the
  // same uuid, not marked for deletion, replaces it. -1 before initialize or
  // when an entry names a container that is not local (entries merged before
  // it stay merged).
  int mappingMergeExistVolumes();

  // ---- Checks ----

  // The planned used bytes of a local container; 0 for any other identifier.
  uint64_t getUsedSize(const std::string& container) const;
  // True when the plan restores anything.
  bool isMappingValid() const;
  // True when every local container has room for the plan (the system
  // container less its reserve); otherwise false with one record per short
  // container in local layout order.
  bool isEnoughSpace(std::vector<Shortfall>& shortfalls) const;
  // 0 when the planned system restore can run here (or none is planned),
  // 1 for an Apple-silicon backup onto an Intel Mac, 2 for a backup of a newer
  // macOS major version. Unknown architectures or versions never block.
  int isRestoreSystemValid() const;

  // ---- Automatic mapping and views ----

  // Rebuilds the plan: drops every edit, restores the backed-up boot group
  // onto the system container, puts every backed-up volume that exists
  // locally back in place, and spreads the rest, largest first, each into the
  // container with the most room left. Nothing before initialize.
  void autoMapping();
  // One view per backed-up container: its groups, then its stand-alone
  // volumes without the helper roles, each with the container the plan gives
  // it.
  std::vector<APFSContainerRestored> generateSourceDiskLayout() const;
  // One view per local container as the plan leaves it, ordered by physical
  // disk; deleted items are shown (as Deleted) only with `showDeleted`.
  std::vector<APFSContainerRestored> generateMappingDiskLayout(bool showDeleted) const;

 private:
  // Everything below is guarded by mutex_; the private methods expect it held.
  void clearLocked(const RecoveryUILayout& local, const RecoveryUILayout& remote);
  int restoreAPFSVolumeLocked(const APFSVolume& volume, const std::string& container, bool restored, bool replace);
  int restoreAPFSVGLocked(const APFSVolumeGroup& group, const std::string& container, bool restored);
  bool restoreVGBootLocked(const APFSVolumeGroup& group, bool restore);
  void addVolumeInMapping(const APFSVolume& volume, const APFSVolume& localVolume, const std::string& container,
                          bool replace);
  void removeVolumeInMapping(const APFSVolume& volume);
  void addVGInMapping(const APFSVolumeGroup& group, const std::string& container);
  void removeVGInMapping(const APFSVolumeGroup& group);
  // Adds / takes `bytes` to / from a local container's planned used bytes
  // (saturating; a credit stops at zero). Identifiers that are no local
  // container, the empty one included, are never keyed.
  void charge(const std::string& container, uint64_t bytes);
  void credit(const std::string& container, uint64_t bytes);
  // The first local container, in layout order, with a used-size entry.
  std::string firstContainer() const;
  bool isRemovedVolume(const std::string& uuid) const;
  bool isRemovedVG(const std::string& uuid) const;
  bool isLocalSystemGroup(const APFSVolumeGroup& group) const;

  static int getContainerByIdentifier(const RecoveryUILayout& layout, const std::string& identifier,
                                      APFSContainer& container);
  static int getVolumeByUUID(const APFSContainer& container, const std::string& uuid, APFSVolume& volume);

  mutable std::mutex mutex_;
  MappingInfo plan_;
  std::unordered_map<std::string, uint64_t> usedSize_;  // local container -> planned used bytes
  std::unordered_map<std::string, uint64_t> capacity_;  // local container -> total_size
  RecoveryUILayout local_;
  RecoveryUILayout remote_;
  APFSVolumeGroup localSystemGroup_;
  std::string systemContainer_;  // empty without a local boot group
  uint64_t reserve_ = 0;
  // What the planned system restore credited for the local system group (0
  // when that group was already marked for deletion), charged back on undo.
  uint64_t systemCredit_ = 0;
  bool initialised_ = false;
};

}  // namespace Recovery
