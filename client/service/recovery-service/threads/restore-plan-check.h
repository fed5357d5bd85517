// The restore plan checked as a whole before the restore job changes anything
// on the disks: the form of every text that reaches a command, every image's
// container and its size, every local container and volume the plan names
// against this Mac's disks, and every image against the backup server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/client-error.h"
#include "disk-layout/disk-layout.h"
#include "disk-layout/mapping-info.h"
#include "helper/used-block-map.h"

// One check per restore job, on the job's thread; not synchronised. Logs under
// "default_component". Copyable.
class RestorePlanCheck {
 public:
  // Fills `layout` with this Mac's disks: 0, or -1 when they cannot be read.
  using LayoutReader = std::function<int(DiskLayout& layout)>;
  // Reads the used-block map of the backed-up image `imageName`, an image of
  // `templateSize` bytes, into `map` (finished): 0, or -1 with the failure's
  // code in `error`.
  using ImageProbe = std::function<int(const std::string& imageName, uint64_t templateSize, UsedBlockMap& map,
                                       Recovery::ClientError& error)>;

  // Most images, and most volumes to delete, a plan may name: far more than
  // the volumes of a Mac's containers, and a bound on what one request makes
  // the service hold per image.
  static constexpr size_t kMaxEntries = 256;
  // Most bytes the maps kept for the images' restores may take together. A
  // map is kept in the smaller of its two forms (a 2 TiB image of 10,000 data
  // extents keeps 160 KB, its bitmap would be 64 MiB); a map that no longer
  // fits is dropped (its image's prefetch then reads it again), so a plan of
  // many large, scattered images cannot make the service hold its maps all.
  static constexpr uint64_t kKeptMapBudget = 64ULL << 20;

  // Neither function may be empty. The maps kept take at most
  // `keptMapBudget` bytes together.
  RestorePlanCheck(LayoutReader readLayout, ImageProbe probe, uint64_t keptMapBudget = kKeptMapBudget);

  // Checks `plan` in three steps, each only once the one before passed: its
  // own form (checkForm); its local containers and volumes against the
  // layout (checkTargets; the layout is read only when the plan names any);
  // every image it restores ("asr_vgs", "asr_volumes", and "system_vg" when
  // "restore_system" is true) through the probe, once per image name; the
  // maps read are kept (within kKeptMapBudget) for the images' restores.
  // Returns Success, or the refusal's code with its reason logged:
  // InvalidRestorePlan (form, targets), DiskListFailed (no layout), or the
  // probe's code (ImageReadFailed when the probe gives only GeneralError).
  Recovery::ClientError check(const MappingInfo& plan);

  // The bytes the image `imageName` holds, as the probe of the last check
  // read them; 0 for an image it did not read.
  uint64_t usedBytesOf(const std::string& imageName) const;
  // The used-block map of `imageName` the last check read and kept; null for
  // an image it did not read or did not keep.
  std::shared_ptr<const UsedBlockMap> usedBlockMapOf(const std::string& imageName) const;

  // The plan on its own, true when every point holds (the first that does not
  // is logged): at most kMaxEntries images and volumes to delete; each image
  // name of the image-file form, its container id a key of
  // "container_size_map" whose size is above 0 and at most maxContainerSize();
  // each group with a System volume (role 1), a snapshot name, and its System
  // and Data volumes' source partition numbers above 0; each volume's
  // partition number above 0 and its snapshot name empty (a live restore) or
  // of its form; each target's container a disk identifier and, when it
  // replaces, its volume one; each volume to delete a disk identifier, named
  // once and not also a replaced target; no volume replaced twice.
  static bool checkForm(const MappingInfo& plan);
  // True when every target container is a container of `layout`, every
  // replaced volume a volume of its target container, and every volume to
  // delete a volume of the layout (the first that is not is logged).
  static bool checkTargets(const MappingInfo& plan, const DiskLayout& layout);
  // True when the plan names a local container or volume.
  static bool namesLocalDisks(const MappingInfo& plan);
  // The largest container size a plan may give: the largest image template
  // size. A larger container would not fit the image that holds it, so such a
  // number describes no disk; it would only size the service's maps.
  static uint64_t maxContainerSize();

 private:
  LayoutReader readLayout_;
  ImageProbe probe_;
  uint64_t keptMapBudget_;
  std::map<std::string, uint64_t> usedBytes_;
  std::map<std::string, std::shared_ptr<const UsedBlockMap>> maps_;
};
