// sysctlbyname over the registry, with Linux's answers for unset hardware values.
#include <errno.h>
#include <string.h>
#include <sys/sysctl.h>
#include <unistd.h>

#include "registry.h"

using macos_system::Registry;
using macos_system::SysctlValue;

namespace {

// Fallback answers. hw.memsize is physical pages times page size as INT64, so 4194304 pages of
// 4096 bytes give 17179869184. The four CPU names all give the online processor count as INT32.
bool linuxValue(const std::string& name, SysctlValue& out) {
  if (name == "hw.memsize") {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGESIZE);
    if (pages < 0 || size < 0) return false;
    out.kind = SysctlValue::INT64;
    out.number = static_cast<int64_t>(pages) * size;
    return true;
  }
  if (name == "hw.logicalcpu" || name == "hw.physicalcpu" || name == "hw.ncpu" || name == "hw.activecpu") {
    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    if (cpus < 1) return false;
    out.kind = SysctlValue::INT32;
    out.number = cpus;
    return true;
  }
  return false;
}

}  // namespace

// Read-only: any new value is EPERM. A registry value wins over the Linux fallback, and a REMOVED
// entry hides the fallback too, giving ENOENT. The value is copied under the lock and written out
// after the lock is released.
extern "C" int sysctlbyname(const char* name, void* oldp, size_t* oldlenp, void* newp, size_t newlen) {
  if (!name) {
    errno = EFAULT;
    return -1;
  }
  if (newp || newlen) {
    errno = EPERM;
    return -1;
  }
  SysctlValue value;
  {
    Registry& registry = Registry::instance();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.ensureWorld();
    auto it = registry.sysctl.find(name);
    if (it != registry.sysctl.end()) {
      value = it->second;
    } else if (!linuxValue(name, value)) {
      value.kind = SysctlValue::REMOVED;
    }
  }
  if (value.kind == SysctlValue::REMOVED) {
    errno = ENOENT;
    return -1;
  }
  // readSysctl and setSysctlInt32 produce INT32 only for values within int32 range, so this cut
  // loses nothing for them.
  int32_t narrow = static_cast<int32_t>(value.number);
  const void* data = nullptr;
  size_t size = 0;
  switch (value.kind) {
    case SysctlValue::INT32:
      data = &narrow;
      size = sizeof(narrow);
      break;
    case SysctlValue::INT64:
      data = &value.number;
      size = sizeof(value.number);
      break;
    default:  // STRING, with its terminator
      data = value.text.c_str();
      size = value.text.size() + 1;
      break;
  }
  // Checked after the lookup, so an unknown name reports ENOENT even when oldlenp is null.
  if (!oldlenp) {
    errno = EFAULT;
    return -1;
  }
  if (!oldp) {
    *oldlenp = size;
    return 0;
  }
  // For a buffer that is too small, nothing is copied and *oldlenp is left as it was.
  if (*oldlenp < size) {
    errno = ENOMEM;
    return -1;
  }
  memcpy(oldp, data, size);
  *oldlenp = size;
  return 0;
}
