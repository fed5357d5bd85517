// APFS snapshot calls over the registry.
#include <errno.h>
#include <string.h>
#include <sys/fsctl.h>
#include <sys/snapshot.h>
#include <sys/stat.h>

#include <algorithm>

#include "registry.h"

using macos_system::Registry;

namespace {

// lookup fills the caller's record at these offsets: a 64-bit found flag at byte 24, and a
// 256-byte name area starting at byte 32.
constexpr unsigned long kSnapshotLookupRequest = 0xC1204A43UL;
constexpr size_t kLookupFlagOffset = 24;
constexpr size_t kLookupNameOffset = 32;
constexpr size_t kLookupNameBytes = 256;

// Requested attributes outside this set are dropped from what packEntry writes and reports.
constexpr attrgroup_t kSupportedCommon = ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_ERROR | ATTR_CMN_NAME | ATTR_CMN_OBJTYPE;

int fail(int error) {
  errno = error;
  return -1;
}

// The canonical mount point of a directory descriptor, or an errno.
int mountOfDescriptor(int dirfd, std::string& mount, struct stat* info = nullptr) {
  struct stat st;
  if (fstat(dirfd, &st) != 0) return EBADF;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  mount = Registry::pathOfDescriptor(dirfd);
  if (mount.empty()) return EBADF;
  if (info) *info = st;
  return 0;
}

// Rounds n up to a multiple of `to`: align(5, 4) is 8 and align(8, 8) is 8.
size_t align(size_t n, size_t to) { return (n + to - 1) / to * to; }

// Writes one listing entry at `out` when it fits in `room`; returns its length
// or 0 when it does not fit.
size_t packEntry(const std::string& name, attrgroup_t wanted, char* out, size_t room) {
  size_t fixed = sizeof(uint32_t);
  if (wanted & ATTR_CMN_RETURNED_ATTRS) fixed += sizeof(attribute_set_t);
  if (wanted & ATTR_CMN_ERROR) fixed += sizeof(uint32_t);
  size_t nameRef = fixed;
  if (wanted & ATTR_CMN_NAME) fixed += sizeof(attrreference_t);
  if (wanted & ATTR_CMN_OBJTYPE) fixed += sizeof(fsobj_type_t);
  size_t length = fixed;
  if (wanted & ATTR_CMN_NAME) length += align(name.size() + 1, 4);
  length = align(length, 8);
  if (length > room) return 0;

  // Zeroing first leaves the padding and ATTR_CMN_ERROR at 0.
  memset(out, 0, length);
  uint32_t length32 = static_cast<uint32_t>(length);
  memcpy(out, &length32, sizeof(length32));
  size_t at = sizeof(uint32_t);
  if (wanted & ATTR_CMN_RETURNED_ATTRS) {
    attribute_set_t returned{};
    returned.commonattr = wanted;
    memcpy(out + at, &returned, sizeof(returned));
    at += sizeof(returned);
  }
  if (wanted & ATTR_CMN_ERROR) at += sizeof(uint32_t);  // no error: stays 0
  if (wanted & ATTR_CMN_NAME) {
    attrreference_t ref;
    // The offset runs from the attrreference_t itself to the name bytes after the fixed part.
    ref.attr_dataoffset = static_cast<int32_t>(fixed - nameRef);
    ref.attr_length = static_cast<uint32_t>(name.size() + 1);
    memcpy(out + at, &ref, sizeof(ref));
    at += sizeof(ref);
    memcpy(out + fixed, name.c_str(), name.size() + 1);
  }
  if (wanted & ATTR_CMN_OBJTYPE) {
    // Every snapshot is reported as a directory.
    fsobj_type_t type = VDIR;
    memcpy(out + at, &type, sizeof(type));
  }
  return length;
}

// Consumes one injected failure first. When the volume is unknown or has no blessed snapshot it
// writes found=0 and an all-zero name. The name area is cleared before writing, and a name is cut
// to 255 bytes so a terminator remains.
int lookup(const std::string& mount, void* data) {
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.ensureWorld();
  if (int error = registry.takeFailure(mount)) return fail(error);
  char* record = static_cast<char*>(data);
  auto it = registry.volumes.find(mount);
  uint64_t found = 0;
  memset(record + kLookupNameOffset, 0, kLookupNameBytes);
  if (it != registry.volumes.end() && !it->second.blessed.empty()) {
    found = 1;
    size_t n = std::min(it->second.blessed.size(), kLookupNameBytes - 1);
    memcpy(record + kLookupNameOffset, it->second.blessed.data(), n);
  }
  memcpy(record + kLookupFlagOffset, &found, sizeof(found));
  return 0;
}

// REQUIRES: the registry's lock. Finds the snapshot `name` of the volume
// mounted at `dirfd`: 0 with the volume and the name's place, or an errno.
int findSnapshot(Registry& registry, int dirfd, const char* name, macos_system::VolumeSnapshots*& volume,
                 std::vector<std::string>::iterator& at) {
  // Counts as one call against the volume's injected failures. An unknown volume or name gives
  // ENOENT.
  std::string mount;
  if (int error = mountOfDescriptor(dirfd, mount)) return error;
  registry.ensureWorld();
  if (int error = registry.takeFailure(mount)) return error;
  auto found = registry.volumes.find(mount);
  if (found == registry.volumes.end()) return ENOENT;
  volume = &found->second;
  at = std::find(volume->names.begin(), volume->names.end(), name);
  return at == volume->names.end() ? ENOENT : 0;
}

}  // namespace

extern "C" {

int fs_snapshot_create(int dirfd, const char* name, uint32_t /*flags*/) {
  // A null or empty name is EINVAL. Indexing `volumes` creates an entry for an unseen mount, and
  // new names go at the end, so listings follow creation order.
  if (!name || !*name) return fail(EINVAL);
  std::string mount;
  if (int error = mountOfDescriptor(dirfd, mount)) return fail(error);
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.ensureWorld();
  if (int error = registry.takeFailure(mount)) return fail(error);
  auto& names = registry.volumes[mount].names;
  if (std::find(names.begin(), names.end(), name) != names.end()) return fail(EEXIST);
  names.push_back(name);
  return 0;
}

int fs_snapshot_list(int dirfd, struct attrlist* alist, void* buf, size_t bufsize, uint32_t /*flags*/) {
  // A listing resumes across calls through a cursor keyed by descriptor number. Each call packs as
  // many names as fit and returns their count. Once all are listed it returns 0 and erases the
  // cursor, so the next call starts over.
  if (!alist || alist->bitmapcount != ATTR_BIT_MAP_COUNT || !buf) return fail(EINVAL);
  std::string mount;
  struct stat st;
  if (int error = mountOfDescriptor(dirfd, mount, &st)) return fail(error);
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.ensureWorld();
  // A failed call ends the listing: the next call on this descriptor number
  // starts over.
  if (int error = registry.takeFailure(mount)) {
    registry.cursors.erase(dirfd);
    return fail(error);
  }

  // A cursor left by an earlier descriptor with the same number starts over.
  macos_system::ListCursor& cursor = registry.cursors[dirfd];
  if (cursor.device != static_cast<uint64_t>(st.st_dev) || cursor.inode != static_cast<uint64_t>(st.st_ino)) {
    cursor = macos_system::ListCursor{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), 0};
  }
  static const std::vector<std::string> none;
  auto it = registry.volumes.find(mount);
  const std::vector<std::string>& names = it == registry.volumes.end() ? none : it->second.names;
  if (cursor.next >= names.size()) {
    registry.cursors.erase(dirfd);
    return 0;
  }

  attrgroup_t wanted = alist->commonattr & kSupportedCommon;
  char* out = static_cast<char*>(buf);
  size_t used = 0;
  int count = 0;
  // Stops at the first name that does not fit; cursor.next then points at that name for the next
  // call.
  while (cursor.next < names.size()) {
    size_t length = packEntry(names[cursor.next], wanted, out + used, bufsize - used);
    if (length == 0) break;
    used += length;
    ++cursor.next;
    ++count;
  }
  if (count == 0) {  // not even one entry fits
    registry.cursors.erase(dirfd);
    return fail(ERANGE);
  }
  return count;
}

int fs_snapshot_rename(int dirfd, const char* old_name, const char* new_name, uint32_t /*flags*/) {
  // Renaming a snapshot to its own name gives EEXIST, because that name is found. The renamed
  // entry keeps its place in the list, and the blessed name follows it.
  if (!old_name || !new_name || !*new_name) return fail(EINVAL);
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  macos_system::VolumeSnapshots* volume = nullptr;
  std::vector<std::string>::iterator old;
  if (int error = findSnapshot(registry, dirfd, old_name, volume, old)) return fail(error);
  if (std::find(volume->names.begin(), volume->names.end(), new_name) != volume->names.end()) return fail(EEXIST);
  *old = new_name;
  if (volume->blessed == old_name) volume->blessed = new_name;
  return 0;
}

int fs_snapshot_delete(int dirfd, const char* name, uint32_t /*flags*/) {
  if (!name) return fail(EINVAL);
  Registry& registry = Registry::instance();
  std::lock_guard<std::mutex> lock(registry.mutex);
  macos_system::VolumeSnapshots* volume = nullptr;
  std::vector<std::string>::iterator it;
  if (int error = findSnapshot(registry, dirfd, name, volume, it)) return fail(error);
  volume->names.erase(it);
  // Deleting the blessed snapshot leaves the volume with no blessed snapshot.
  if (volume->blessed == name) volume->blessed.clear();
  return 0;
}

int fsctl(const char* path, unsigned long request, void* data, unsigned int /*options*/) {
  if (!path || !data) return fail(EFAULT);
  // Only the snapshot lookup request is served; any other request is ENOTTY.
  if (request != kSnapshotLookupRequest) return fail(ENOTTY);
  struct stat st;
  if (stat(path, &st) != 0) return -1;  // errno from stat
  // The path must exist. Its canonical form is the registry key, which matches how mount points
  // are stored.
  return lookup(Registry::canonical(path), data);
}

int ffsctl(int fd, unsigned long request, void* data, unsigned int /*options*/) {
  if (!data) return fail(EFAULT);
  if (request != kSnapshotLookupRequest) return fail(ENOTTY);
  struct stat st;
  // Unlike fsctl, the descriptor need not be a directory; the key is the path its /proc link
  // names.
  if (fstat(fd, &st) != 0) return fail(EBADF);
  std::string mount = Registry::pathOfDescriptor(fd);
  if (mount.empty()) return fail(EBADF);
  return lookup(mount, data);
}

}  // extern "C"
