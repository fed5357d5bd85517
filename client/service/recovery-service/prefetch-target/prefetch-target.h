// The place the prefetch file lives: an APFS volume of its own on the local
// container with the most free space, mounted read-write, without Spotlight
// indexing and with the revision store's folder locked.
//
// The read/write stage of an image prepares one in its constructor, records
// its uuid under "prefetch_volume_uuid" and removes it in its destructor.
// Every prefetch volume is also in the ledger of created volumes from before
// it is created until it is deleted, so one whose deletion failed, or that a
// service ending abnormally left, is removed at the next start.
#pragma once

#include <cstdint>
#include <string>

#include "disk-layout/disk-layout.h"
#include "mac-utils/cmd-runner/cmd-runner.h"

// Runs every command through the runner's executor, so the runner's abort
// flag stops it. One thread at a time per object; logs under "recovery_worker".
class PrefetchTarget {
 public:
  static constexpr const char* kVolumeName = "Corvessa_Recovery_Reserved";
  static constexpr const char* kFileName = "quor-sparse.img";

  // `runner` must outlive this object.
  explicit PrefetchTarget(CmdRunner& runner) : runner_(runner) {}

  // Creates and prepares the volume. All three outputs are set (the path of
  // the prefetch file inside the mounted volume, the container and the
  // volume's uuid) or all empty. The volume is entered in the ledger of
  // created volumes before it is created; when the ledger refuses, none is
  // created. A volume that was created but cannot be looked up or mounted is
  // deleted again before returning (and stays in the ledger when that fails).
  // Never throws.
  void prepare(std::string& sparseFilePath, std::string& containerId, std::string& volumeUuid);

  // Stores `volumeUuid` under "prefetch_volume_uuid" (the empty text clears
  // it). 0, or -1 when the key/value service refuses it.
  static int record(const std::string& volumeUuid);

  // Deletes the volume recorded under "prefetch_volume_uuid", if any, and
  // clears the entry (and its ledger entry) only when the deletion succeeded.
  // 0 when nothing is left to delete, -1 when the deletion failed (the
  // entries then stay).
  int remove();

  // The identifier of the container of `layout` with the most free space
  // (total minus used; ties keep the earlier one), skipping Apple's firmware
  // and recovery containers; empty when none has free space.
  static std::string chooseContainer(const DiskLayout& layout);

 private:
  // Deletes a volume this object created but could not hand out, and drops
  // its ledger entry `ticket` once it is gone.
  void deleteUnused(uint64_t ticket, const std::string& volume);
  // Spotlight off and the revision folder locked; failures only logged.
  void lockDownVolume(const std::string& mountPath);

  CmdRunner& runner_;
};
