// The volumes a restore creates on the user's disks (the temporary target of
// the asr step, each image's prefetch volume), kept in the key/value store
// under "restore_created_volumes" from before each is created until it is
// gone, so that what a restore cut short by a crash or a kill left behind is
// removed at the next service start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CmdRunner;

// Every operation reads and rewrites the whole list under one process-wide
// mutex, so any thread may call them. Nothing throws.
class VolumeLedger {
 public:
  // One volume: the name and container it was created with and the
  // identifiers of the volumes of that name the container held before, then,
  // once the creation told them, its device identifier and APFS volume UUID.
  struct Entry {
    uint64_t ticket = 0;
    std::string name;
    std::string container;
    std::vector<std::string> before;
    std::string identifier;
    std::string uuid;
  };

  // Records that a volume `name` is about to be created in `container`,
  // with the volumes of that name it holds now (listed through `runner`), so
  // that a creation cut short can still be told apart. Returns the entry's
  // ticket (above 0), or 0 when the listing fails or the store refuses the
  // record: the volume must not be created then.
  static uint64_t intend(CmdRunner& runner, const std::string& container, const std::string& name);
  // Records a volume `name` that exists without an entry, known only by its
  // APFS volume UUID, so that removeLeftovers checks it like the others.
  // Returns the entry's ticket, or 0 when the store refuses the record.
  static uint64_t adopt(const std::string& name, const std::string& uuid);
  // Completes the entry of `ticket` with what the creation gave (`uuid` may
  // be empty). 0, or -1 when there is no such entry or the store refuses.
  static int created(uint64_t ticket, const std::string& identifier, const std::string& uuid);
  // Drops the entry of `ticket` (the volume is gone, or is the user's now).
  // 0, also when there is no such entry; -1 when the store refuses.
  static int forget(uint64_t ticket);
  // Drops every entry whose UUID is `uuid`; as forget.
  static int forgetUuid(const std::string& uuid);
  // The entries, oldest first. A stored list that cannot be read is logged
  // and reads as empty.
  static std::vector<Entry> entries();
  // Whether an entry has the UUID `uuid` (never for the empty text).
  static bool records(const std::string& uuid);

  // For the service's start-up: deletes, through `runner`, every recorded
  // volume that the APFS listing still shows as the very volume recorded,
  // and drops the entries of the volumes deleted or gone. Only an entry
  // whose name is one of `ownNames` (the names the service gives the
  // volumes it creates) is acted on, and its volume must still carry that
  // name: a damaged store may name any volume. A recorded UUID must be found
  // (under whatever identifier the disks now give it); without a UUID, the
  // recorded identifier must be found in the recorded container; an entry
  // whose creation never reported an identifier stands for the one volume
  // of its name in its container that was not there before (none: never
  // created; several: not told apart). A volume that does not pass its
  // check is left where it is (its entry dropped, logged). Entries whose
  // deletion failed stay for the next start. Runs no command when nothing
  // is recorded. 0 when nothing is left recorded, -1 otherwise (also when
  // the listing fails: then every entry stays and nothing is deleted).
  static int removeLeftovers(CmdRunner& runner, const std::vector<std::string>& ownNames);
};
