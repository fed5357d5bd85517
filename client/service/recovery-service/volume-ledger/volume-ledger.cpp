/*
 * Keeps a persistent record, in the key-value store, of the APFS volumes a restore creates, so
 * that a later start can delete the ones left behind. intend, or adopt, records a volume before it
 * exists or once it is known. created completes an entry from intend. forget and forgetUuid drop
 * an entry once the volume is finished with. removeLeftovers runs at start-up and judges each
 * entry against a fresh APFS listing. Every read-modify-write of the store runs under one
 * process-wide mutex, so the record is never rewritten from a stale copy.
 */
#include "volume-ledger/volume-ledger.h"

#include <json/json.h>

#include <algorithm>
#include <functional>
#include <mutex>

#include "base/socket-message-mask.h"
#include "cache/kv-service.h"
#include "json/json-utils.h"
#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-template/command-template.h"
#include "plist/property-list.h"

namespace {

constexpr const char* kComponent = "recovery_worker";

// Function-local static, so it exists before the first ledger call from any thread.
std::mutex& ledgerMutex() {
  static std::mutex mutex;
  return mutex;
}

// Under ledgerMutex().
std::vector<VolumeLedger::Entry> load() {
  std::vector<VolumeLedger::Entry> list;
  std::string text;
  if (Cache::KVService::getInstance()->get(Cache::KVService::KEY_RESTORE_CREATED_VOLUMES, text) != 0 || text.empty())
    return list;
  Json::Value stored;
  if (!JsonUtils::FromString(text, &stored, nullptr) || !stored.isArray()) {
    LOG_ERROR(kComponent, "Record of created volumes is unreadable: '%s'", Recovery::maskedReceived(text).c_str());
    return list;
  }
  for (const Json::Value& item : stored) {
    // An item without an unsigned 64-bit ticket is skipped, because forget and created find
    // entries by ticket. Missing string members become empty.
    if (!item.isObject() || !item["ticket"].isUInt64()) continue;
    VolumeLedger::Entry entry;
    entry.ticket = item["ticket"].asUInt64();
    entry.name = item["name"].isString() ? item["name"].asString() : "";
    entry.container = item["container"].isString() ? item["container"].asString() : "";
    for (const Json::Value& before : item["before"])
      if (before.isString()) entry.before.push_back(before.asString());
    entry.identifier = item["identifier"].isString() ? item["identifier"].asString() : "";
    entry.uuid = item["uuid"].isString() ? item["uuid"].asString() : "";
    list.push_back(entry);
  }
  return list;
}

// Under ledgerMutex(). 0 or -1 (logged).
int save(const std::vector<VolumeLedger::Entry>& list) {
  std::string text;
  if (!list.empty()) {
    Json::Value stored(Json::arrayValue);
    for (const VolumeLedger::Entry& entry : list) {
      Json::Value item(Json::objectValue);
      item["ticket"] = Json::UInt64(entry.ticket);
      item["name"] = entry.name;
      item["container"] = entry.container;
      item["before"] = Json::Value(Json::arrayValue);
      for (const std::string& before : entry.before) item["before"].append(before);
      item["identifier"] = entry.identifier;
      item["uuid"] = entry.uuid;
      stored.append(item);
    }
    text = JsonUtils::ToString(stored);
  }
  if (Cache::KVService::getInstance()->set(Cache::KVService::KEY_RESTORE_CREATED_VOLUMES, text) != 0) {
    LOG_ERROR(kComponent, "Cannot store the record of created volumes");
    return -1;
  }
  return 0;
}

// Drops the entries `drop` picks; 0 also when it picks none.
int dropWhere(const std::function<bool(const VolumeLedger::Entry&)>& drop) {
  std::lock_guard<std::mutex> lock(ledgerMutex());
  const std::vector<VolumeLedger::Entry> list = load();
  std::vector<VolumeLedger::Entry> kept;
  for (const VolumeLedger::Entry& entry : list)
    if (!drop(entry)) kept.push_back(entry);
  // The store is written only when something was dropped. Dropping nothing returns 0 without a
  // write.
  return kept.size() == list.size() ? 0 : save(kept);
}

// Under ledgerMutex(): appends `entry` with the next ticket. Its ticket, or
// 0 when the store refuses.
uint64_t append(VolumeLedger::Entry entry) {
  std::vector<VolumeLedger::Entry> list = load();
  // A new ticket is one above the highest stored, and 1 when none is stored. For example, tickets
  // {1, 4} give 5. Ticket 0 is never given, so 0 can mean that the store refused.
  entry.ticket = 1;
  for (const VolumeLedger::Entry& other : list)
    if (other.ticket >= entry.ticket) entry.ticket = other.ticket + 1;
  list.push_back(entry);
  return save(list) == 0 ? entry.ticket : 0;
}

// What the start-up decides for one entry.
enum class Verdict { Delete, Gone, NotOurs, Foreign, Unknown };

// The volume of `entry`'s name in its container that was not there before
// its creation: Delete with its identifier as `target` when there is one,
// Gone when there is none, Unknown when there are several.
Verdict judgeUnfinished(const VolumeLedger::Entry& entry, const PropertyList& containers, std::string& target) {
  // Volumes that had this name before intend listed the container are in `before`, so only a
  // volume created afterwards is counted. For example, with before = {disk3s5} and a listing of
  // disk3s5 and disk3s7 under the name, found is {disk3s7}, which gives Delete. Two new volumes
  // give Unknown.
  std::vector<std::string> found;
  for (unsigned long i = 0; i < containers.getSize(); ++i) {
    const PropertyList container = containers[i];
    if (container["ContainerReference"].asString() != entry.container) continue;
    const PropertyList volumes = container["Volumes"];
    for (unsigned long j = 0; j < volumes.getSize(); ++j) {
      const std::string identifier = volumes[j]["DeviceIdentifier"].asString();
      if (volumes[j]["Name"].asString() != entry.name) continue;
      if (std::find(entry.before.begin(), entry.before.end(), identifier) == entry.before.end())
        found.push_back(identifier);
    }
  }
  if (found.empty()) return Verdict::Gone;
  if (found.size() > 1) return Verdict::Unknown;
  target = found.front();
  return Verdict::Delete;
}

// Looks `entry` up in the APFS listing `containers`; `target` is what to
// delete on Verdict::Delete.
Verdict judge(const VolumeLedger::Entry& entry, const PropertyList& containers,
              const std::vector<std::string>& ownNames, std::string& target) {
  // A stored record may be damaged or forged: it is acted on only for a
  // volume of a name the service gives its own.
  if (std::find(ownNames.begin(), ownNames.end(), entry.name) == ownNames.end()) return Verdict::Foreign;
  // An entry from intend that never reached created has neither identifier nor uuid. It can only
  // be found by its name and `before`.
  if (entry.identifier.empty() && entry.uuid.empty()) return judgeUnfinished(entry, containers, target);
  for (unsigned long i = 0; i < containers.getSize(); ++i) {
    const PropertyList container = containers[i];
    const PropertyList volumes = container["Volumes"];
    for (unsigned long j = 0; j < volumes.getSize(); ++j) {
      const PropertyList volume = volumes[j];
      const std::string identifier = volume["DeviceIdentifier"].asString();
      // Found by its UUID, which names one volume for good, or without one
      // by its identifier in its container.
      const bool found = entry.uuid.empty() ? container["ContainerReference"].asString() == entry.container &&
                                                  identifier == entry.identifier
                                            : volume["APFSVolumeUUID"].asString() == entry.uuid;
      if (!found) continue;
      // The disks may have been numbered anew since (a restart): the UUID and
      // the name the restore gave it tell the volume.
      if (volume["Name"].asString() != entry.name) return Verdict::NotOurs;
      // The uuid is preferred as the target, because an identifier may point to another volume
      // after renumbering.
      target = entry.uuid.empty() ? entry.identifier : entry.uuid;
      return Verdict::Delete;
    }
  }
  // No volume matched the entry in any container.
  return Verdict::Gone;
}

}  // namespace

uint64_t VolumeLedger::intend(CmdRunner& runner, const std::string& container, const std::string& name) {
  Entry entry;
  entry.name = name;
  entry.container = container;
  // The container is listed before the volume is created. Without this list, a same-named volume
  // that was already there could later be taken for the new one and deleted.
  const std::string command = CommandTemplate::getInstance()->getFilledCommand("list-one-apfs-disk", {container});
  PropertyList listing;
  if (command == CommandTemplate::KEY_ERROR || runner.executeAndGetPropertyList(command, listing, 1, 0, true) < 0) {
    LOG_ERROR(kComponent, "Cannot list container '%s' before creating volume '%s'", container.c_str(), name.c_str());
    return 0;
  }
  const PropertyList volumes = listing["Containers"][0]["Volumes"];
  for (unsigned long i = 0; i < volumes.getSize(); ++i)
    if (volumes[i]["Name"].asString() == name) entry.before.push_back(volumes[i]["DeviceIdentifier"].asString());

  // Only the append runs under the lock. The listing runs outside it.
  std::lock_guard<std::mutex> lock(ledgerMutex());
  return append(entry);
}

// An entry with a uuid but no container or identifier. judge therefore finds it by uuid alone, in
// any container.
uint64_t VolumeLedger::adopt(const std::string& name, const std::string& uuid) {
  Entry entry;
  entry.name = name;
  entry.uuid = uuid;
  std::lock_guard<std::mutex> lock(ledgerMutex());
  return append(entry);
}

int VolumeLedger::created(uint64_t ticket, const std::string& identifier, const std::string& uuid) {
  std::lock_guard<std::mutex> lock(ledgerMutex());
  std::vector<Entry> list = load();
  for (Entry& entry : list) {
    if (entry.ticket != ticket) continue;
    entry.identifier = identifier;
    entry.uuid = uuid;
    return save(list);
  }
  // A ticket that is not stored, including ticket 0 from a refused append, gives -1 and changes
  // nothing.
  LOG_ERROR(kComponent, "No record of volume '%s' to complete", identifier.c_str());
  return -1;
}

int VolumeLedger::forget(uint64_t ticket) {
  return dropWhere([ticket](const Entry& entry) { return entry.ticket == ticket; });
}

int VolumeLedger::forgetUuid(const std::string& uuid) {
  // Entries from intend that are not yet completed have an empty uuid. Without this guard, an
  // empty uuid would drop all of them.
  if (uuid.empty()) return 0;
  return dropWhere([&uuid](const Entry& entry) { return entry.uuid == uuid; });
}

std::vector<VolumeLedger::Entry> VolumeLedger::entries() {
  std::lock_guard<std::mutex> lock(ledgerMutex());
  return load();
}

bool VolumeLedger::records(const std::string& uuid) {
  // Refused for the same reason: an empty uuid would match every entry that is not completed.
  if (uuid.empty()) return false;
  std::lock_guard<std::mutex> lock(ledgerMutex());
  for (const Entry& entry : load())
    if (entry.uuid == uuid) return true;
  return false;
}

int VolumeLedger::removeLeftovers(CmdRunner& runner, const std::vector<std::string>& ownNames) {
  std::lock_guard<std::mutex> lock(ledgerMutex());
  const std::vector<Entry> list = load();
  if (list.empty()) return 0;
  const std::string command = CommandTemplate::getInstance()->getFilledCommand("list-apfs-disk", {});
  PropertyList listing;
  // When the listing fails, no entry is judged and the whole record stays as it was.
  if (command == CommandTemplate::KEY_ERROR || runner.executeAndGetPropertyList(command, listing, 1, 0, true) < 0) {
    LOG_ERROR(kComponent, "Cannot list APFS volumes: the %zu volumes an earlier restore created stay recorded",
              list.size());
    return -1;
  }
  const PropertyList containers = listing["Containers"];
  std::vector<Entry> kept;
  // Only entries whose delete failed are kept. Unknown, Gone, NotOurs and Foreign entries leave
  // their volume in place, and their record is dropped.
  for (const Entry& entry : list) {
    std::string target;
    switch (judge(entry, containers, ownNames, target)) {
      case Verdict::Unknown:
        LOG_WARN(kComponent, "Creation of volume '%s' in container '%s' was cut short: it cannot be told apart, left",
                 entry.name.c_str(), entry.container.c_str());
        break;
      case Verdict::Gone:
        LOG_INFO(kComponent, "Volume '%s' ('%s', '%s') an earlier restore created is gone", entry.name.c_str(),
                 entry.identifier.c_str(), entry.uuid.c_str());
        break;
      case Verdict::NotOurs:
        LOG_WARN(kComponent, "Volume '%s' ('%s') is no longer the volume '%s' an earlier restore created, left",
                 entry.identifier.c_str(), entry.uuid.c_str(), entry.name.c_str());
        break;
      case Verdict::Foreign:
        LOG_WARN(kComponent, "Record of volume '%s' ('%s', '%s') names no volume a restore creates, left",
                 entry.name.c_str(), entry.identifier.c_str(), entry.uuid.c_str());
        break;
      case Verdict::Delete:
        if (runner.deleteAPFSVolume(target) == 0) {
          LOG_INFO(kComponent, "Deleted volume '%s' ('%s') left by an earlier restore", entry.name.c_str(),
                   target.c_str());
        } else {
          LOG_ERROR(kComponent, "Delete volume '%s' ('%s') left by an earlier restore failed", entry.name.c_str(),
                    target.c_str());
          kept.push_back(entry);
        }
        break;
    }
  }
  if (kept.size() != list.size() && save(kept) != 0) return -1;
  // -1 when any delete failed, so some record remains. 0 when the record is now empty.
  return kept.empty() ? 0 : -1;
}
