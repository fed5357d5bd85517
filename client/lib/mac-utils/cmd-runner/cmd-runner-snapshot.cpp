// Snapshot names of a mounted volume, read through the APFS snapshot listing.
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/attr.h>
#include <sys/snapshot.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner-text.h"
#include "mac-utils/cmd-runner/cmd-runner.h"

using cmd_runner_text::COMPONENT;

namespace {

// Bytes for one listing call; a larger set of snapshots is read over several calls.
constexpr size_t LIST_BUFFER_BYTES = 8192;

// Copies instead of casting, so an entry at any offset can be read; the value is in host byte
// order.
uint32_t readUInt32(const char* at) {
  uint32_t value;
  memcpy(&value, at, sizeof(value));
  return value;
}

}  // namespace

// Reads one listing entry in this order: a 32-bit total length, then the returned-attribute set
// (20 bytes, leaving the offset at 24), then a 32-bit error code only when the set reports one
// (offset 28), then the name reference. Any field that would run past the length, or a missing
// name, gives an empty string.
std::string parseSnapshotId(const char* entry) {
  const size_t length = readUInt32(entry);
  size_t at = sizeof(uint32_t);
  if (length < at + sizeof(attribute_set_t)) return std::string();
  attribute_set_t returned;
  memcpy(&returned, entry + at, sizeof(returned));
  at += sizeof(returned);

  if (returned.commonattr & ATTR_CMN_ERROR) {
    if (length < at + sizeof(uint32_t)) return std::string();
    const uint32_t error = readUInt32(entry + at);
    at += sizeof(uint32_t);
    if (error != 0) LOG_ERROR(COMPONENT, "Error in reading attributes %d\n", static_cast<int>(error));
  }
  if (!(returned.commonattr & ATTR_CMN_NAME)) return std::string();
  if (length < at + sizeof(attrreference_t)) return std::string();
  attrreference_t reference;
  memcpy(&reference, entry + at, sizeof(reference));

  // The name must lie inside the entry; a damaged reference gives no name.
  const long long start = static_cast<long long>(at) + reference.attr_dataoffset;
  if (start < 0 || static_cast<unsigned long long>(start) >= length) return std::string();
  const char* name = entry + start;
  // The data offset counts from the reference itself, since at is not advanced past it. Bounding
  // strnlen by the bytes left keeps an unterminated name inside the entry.
  const size_t room = length - static_cast<size_t>(start);
  return std::string(name, strnlen(name, room));
}

// Names are appended to the caller's vector, which is not cleared; on failure it may already hold
// the names read before the error.
int CmdRunner::listSnapshots(const std::string& mountPath, std::vector<std::string>& names) {
  const int fd = open(mountPath.c_str(), O_RDONLY);
  if (fd < 0) {
    LOG_ERROR(COMPONENT, "open '%s' failed with error %s", mountPath.c_str(), strerror(errno));
    return -1;
  }
  struct attrlist attributes;
  memset(&attributes, 0, sizeof(attributes));
  attributes.bitmapcount = ATTR_BIT_MAP_COUNT;
  attributes.commonattr = ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_ERROR | ATTR_CMN_NAME | ATTR_CMN_OBJTYPE;

  // Entries are read with memcpy, but keep the buffer aligned as the call expects.
  alignas(8) char buffer[LIST_BUFFER_BYTES];
  int count = 0;
  int error = 0;
  // Calls repeat, each continuing the listing, until one returns 0 entries or fails. errno is
  // saved at once because close and logging come later.
  do {
    memset(buffer, 0, sizeof(buffer));
    count = fs_snapshot_list(fd, &attributes, buffer, sizeof(buffer), 0);
    if (count < 0) error = errno;
    size_t offset = 0;
    for (int i = 0; i < count; ++i) {
      // Stop at an entry that does not fit what is left of the buffer.
      if (sizeof(buffer) - offset < sizeof(uint32_t)) break;
      const size_t length = readUInt32(buffer + offset);
      // A length under 4, or one past the buffer's end, stops the pass because the next offset
      // could not be trusted.
      if (length < sizeof(uint32_t) || length > sizeof(buffer) - offset) break;
      std::string name = parseSnapshotId(buffer + offset);
      if (!name.empty()) names.push_back(std::move(name));
      offset += length;
    }
  } while (count > 0);
  close(fd);
  if (count < 0) {
    LOG_ERROR(COMPONENT, "fs_snapshot_list failed with error %s", strerror(error));
    return -1;
  }
  return 0;
}

int CmdRunner::getVolumeSnapshotList(const std::string& volume, std::vector<std::string>& names, bool readOnly) {
  std::string mountPath;
  bool mountedHere = false;
  // A volume mounted here stays mounted, because whether this call mounted it is not passed back.
  if (getMountPathAndMount(volume, mountPath, mountedHere, readOnly) < 0) {
    LOG_ERROR(COMPONENT, "volume '%s' can not mount and get mount path", volume.c_str());
    return -1;
  }
  if (listSnapshots(mountPath, names) < 0) {
    // An unreadable listing is not "no snapshots": callers decide on it.
    LOG_ERROR(COMPONENT, "cannot list snapshots of volume '%s' mounted at '%s'", volume.c_str(), mountPath.c_str());
    return -1;
  }
  if (!names.empty()) {
    std::string joined;
    for (const std::string& name : names) {
      if (!joined.empty()) joined += ", ";
      joined += name;
    }
    // Logged as "{ a, b }" for the names a and b.
    LOG_INFO(COMPONENT, "Found snapshot %s on '%s'", ("{ " + joined + " }").c_str(), volume.c_str());
  } else {
    LOG_INFO(COMPONENT, "No snapshot found on '%s'", volume.c_str());
  }
  return 0;
}

bool CmdRunner::isVolumeHasSnapshot(const std::string& volume, const std::string& snapshot) {
  bool answer = false;
  std::string mountPath;
  bool mountedHere = false;
  // Mounts here first so that only a mount made by this call is undone at the end; the inner list
  // call then finds the volume already mounted.
  if (getMountPathAndMount(volume, mountPath, mountedHere, false) < 0) {
    LOG_ERROR(COMPONENT, "cannot get mount path of volume '%s'", volume.c_str());
  } else {
    std::vector<std::string> names;
    if (getVolumeSnapshotList(volume, names, false) < 0)
      LOG_ERROR(COMPONENT, "cannot getVolumeSnapshotList of volume '%s'", volume.c_str());
    else
      answer = std::find(names.begin(), names.end(), snapshot) != names.end();
  }
  if (mountedHere && forceUnmountVolume(volume) < 0) LOG_WARN(COMPONENT, "Cannot unmount volume '%s'", volume.c_str());
  return answer;
}
