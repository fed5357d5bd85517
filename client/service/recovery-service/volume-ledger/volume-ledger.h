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

  // For the service's start-up: deletes, through `runner`, every recorded
  // volume that the APFS listing still shows as the very volume recorded,
  // and drops the entries of the volumes deleted or gone. A recorded UUID
  // must be found with the recorded name; without a UUID, the recorded
  // identifier must be found in the recorded container with the recorded
  // name; an entry whose creation never reported an identifier stands for
  // the one volume of its name in its container that was not there before
  // (none: never created; several: not told apart). A volume that does not
  // pass its check is left where it is (its entry dropped, logged). Entries
  // whose deletion failed stay for the next start. Runs no command when
  // nothing is recorded. 0 when nothing is left recorded, -1 otherwise
  // (also when the listing fails: then every entry stays).
  static int removeLeftovers(CmdRunner& runner);
};
