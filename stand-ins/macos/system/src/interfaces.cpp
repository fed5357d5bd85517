// The macOS-shaped interface list over Linux's getifaddrs, or over a list that
// a test put in its place.
#include <ifaddrs.h>
// This file implements the stand-in names, so it calls Linux's own functions.
#undef getifaddrs
#undef freeifaddrs

#include <arpa/inet.h>
#include <errno.h>
#include <net/if.h>
#include <net/if_dl.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <string.h>

#include <algorithm>
#include <mutex>

#include "macos-system/interface-hooks.h"

namespace {

using macos_system::testing::FakeInterface;

constexpr size_t kMaxName = 15;      // IFNAMSIZ less its terminator
constexpr size_t kMaxHardware = 32;  // room left in sockaddr_dl::sdl_data
// linkAddress writes the name and then the hardware bytes back to back into sdl_data, so the
// longest of each must fit there together.
static_assert(kMaxName + 1 + kMaxHardware <= sizeof(sockaddr_dl::sdl_data), "sdl_data too small");

// One list node with the storage its pointers refer to. `node` comes first so
// that freeifaddrs can turn the list pointers back into entries.
struct Entry {
  ifaddrs node;
  sockaddr_storage address;
  sockaddr_storage netmask;
  sockaddr_storage other;  // broadcast or destination address
  char name[kMaxName + 1];
};

// The test replacement for the interface list, read and written only under `mutex`. A nonzero
// `error` wins over `replaced`, and with neither set the host's list is used.
struct Hooks {
  std::mutex mutex;
  bool replaced = false;
  std::vector<FakeInterface> interfaces;
  int error = 0;
};

// A function-local static, built on its first call, so the hooks exist whatever order the test
// helpers and getifaddrs run in.
Hooks& hooks() {
  static Hooks instance;
  return instance;
}

// Value-initialises the Entry, so every ifaddrs pointer starts null and only the addresses a
// caller sets are visible. A name longer than 15 bytes is cut, so a 20-byte name keeps its first
// 15.
Entry* newEntry(const char* name, unsigned flags) {
  Entry* entry = new Entry();
  size_t length = std::min(strlen(name), kMaxName);
  memcpy(entry->name, name, length);
  entry->name[length] = '\0';
  entry->node.ifa_name = entry->name;
  entry->node.ifa_flags = flags;
  return entry;
}

// sdl_data holds the name and then the hardware bytes, and sdl_nlen and sdl_alen mark where each
// ends. For "en0" and a 6-byte address, bytes 0-2 are the name, 3-8 the address, nlen is 3 and
// alen is 6. More than 32 hardware bytes are cut to 32.
void linkAddress(sockaddr_dl* out, const char* name, unsigned index, const unsigned char* bytes, size_t count) {
  memset(out, 0, sizeof(*out));
  out->sdl_family = AF_LINK;
  out->sdl_index = static_cast<unsigned short>(index);
  size_t nameLength = std::min(strlen(name), kMaxName);
  count = std::min(count, kMaxHardware);
  memcpy(out->sdl_data, name, nameLength);
  if (count) memcpy(out->sdl_data + nameLength, bytes, count);
  out->sdl_nlen = static_cast<unsigned char>(nameLength);
  out->sdl_alen = static_cast<unsigned char>(count);
}

// Copies an AF_INET or AF_INET6 address; false for any other family.
bool copyInet(const sockaddr* from, sockaddr_storage* to) {
  if (!from) return false;
  if (from->sa_family == AF_INET) {
    memcpy(to, from, sizeof(sockaddr_in));
    return true;
  }
  if (from->sa_family == AF_INET6) {
    memcpy(to, from, sizeof(sockaddr_in6));
    return true;
  }
  return false;
}

// AF_UNSPEC leaves ifa_addr null and succeeds. An unparsable address, an unknown family or an
// over-long hardware address returns false. setInterfaces runs this on a throwaway Entry to
// validate, and fakeList runs it again to build the list.
bool fakeEntry(const FakeInterface& fake, Entry* entry) {
  if (fake.family == AF_UNSPEC) return true;
  if (fake.family == AF_INET) {
    auto* in = reinterpret_cast<sockaddr_in*>(&entry->address);
    in->sin_family = AF_INET;
    if (inet_pton(AF_INET, fake.address.c_str(), &in->sin_addr) != 1) return false;
  } else if (fake.family == AF_INET6) {
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&entry->address);
    in6->sin6_family = AF_INET6;
    in6->sin6_scope_id = fake.scopeId;
    if (inet_pton(AF_INET6, fake.address.c_str(), &in6->sin6_addr) != 1) return false;
  } else if (fake.family == AF_LINK) {
    if (fake.hardware.size() > kMaxHardware) return false;
    linkAddress(reinterpret_cast<sockaddr_dl*>(&entry->address), fake.name.c_str(), 0, fake.hardware.data(),
                fake.hardware.size());
  } else {
    return false;
  }
  // Set only once the address is complete, so a failed fake leaves ifa_addr null.
  entry->node.ifa_addr = reinterpret_cast<sockaddr*>(&entry->address);
  return true;
}

// Builds the list from the replaced interfaces; null for an empty one.
ifaddrs* fakeList(const std::vector<FakeInterface>& interfaces) {
  ifaddrs* head = nullptr;
  // `tail` points at the link to fill next, so entries keep their input order and the first one
  // needs no special case.
  ifaddrs** tail = &head;
  for (const FakeInterface& fake : interfaces) {
    Entry* entry = newEntry(fake.name.c_str(), IFF_UP);
    fakeEntry(fake, entry);  // checked by setInterfaces
    *tail = &entry->node;
    tail = &entry->node.ifa_next;
  }
  return head;
}

// Builds the macOS-shaped copy of Linux's list; entries of other families
// are left out.
ifaddrs* convertedList(const ifaddrs* hostList) {
  ifaddrs* head = nullptr;
  ifaddrs** tail = &head;
  for (const ifaddrs* it = hostList; it; it = it->ifa_next) {
    // A host entry without a name gets an empty name, and its flags are copied unchanged.
    Entry* entry = newEntry(it->ifa_name ? it->ifa_name : "", it->ifa_flags);
    if (!it->ifa_addr) {
      // kept: an entry without an address, as macOS lists them too
    } else if (it->ifa_addr->sa_family == AF_PACKET) {
      // Linux's AF_PACKET link address becomes an AF_LINK one with the same interface index.
      // sll_halen is capped at the size of sll_addr.
      const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
      linkAddress(reinterpret_cast<sockaddr_dl*>(&entry->address), entry->name,
                  static_cast<unsigned>(ll->sll_ifindex), ll->sll_addr,
                  std::min<size_t>(ll->sll_halen, sizeof(ll->sll_addr)));
      entry->node.ifa_addr = reinterpret_cast<sockaddr*>(&entry->address);
    } else if (copyInet(it->ifa_addr, &entry->address)) {
      entry->node.ifa_addr = reinterpret_cast<sockaddr*>(&entry->address);
      // Netmask and broadcast/destination are copied only for inet entries, and only when they are
      // inet themselves; otherwise those pointers stay null.
      if (copyInet(it->ifa_netmask, &entry->netmask))
        entry->node.ifa_netmask = reinterpret_cast<sockaddr*>(&entry->netmask);
      if (copyInet(it->ifa_broadaddr, &entry->other))
        entry->node.ifa_broadaddr = reinterpret_cast<sockaddr*>(&entry->other);
    } else {
      // Other families are freed here, and `tail` stays where it was.
      delete entry;
      continue;
    }
    *tail = &entry->node;
    tail = &entry->node.ifa_next;
  }
  return head;
}

}  // namespace

// Checks run in this order: a null `list` gives EFAULT, then an injected error, then a replaced
// list (which may be null on success), and only then the host's list. The lock is released before
// the host is called.
extern "C" int macos_system_getifaddrs(struct ifaddrs** list) {
  if (!list) {
    errno = EFAULT;
    return -1;
  }
  {
    Hooks& h = hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.error) {
      errno = h.error;
      return -1;
    }
    if (h.replaced) {
      *list = fakeList(h.interfaces);
      return 0;
    }
  }
  ifaddrs* hostList = nullptr;
  // On host failure errno is the host's and `*list` is not written.
  if (::getifaddrs(&hostList) != 0) return -1;
  *list = convertedList(hostList);
  ::freeifaddrs(hostList);
  return 0;
}

extern "C" void macos_system_freeifaddrs(struct ifaddrs* list) {
  while (list) {
    ifaddrs* next = list->ifa_next;
    // Nodes from macos_system_getifaddrs come from newEntry, and `node` is Entry's first member,
    // so this cast reaches the original allocation.
    delete reinterpret_cast<Entry*>(list);
    list = next;
  }
}

namespace macos_system {
namespace testing {

FakeInterface FakeInterface::inet(const std::string& name, const std::string& address) {
  FakeInterface fake;
  fake.name = name;
  fake.family = AF_INET;
  fake.address = address;
  return fake;
}

FakeInterface FakeInterface::inet6(const std::string& name, const std::string& address, unsigned scopeId) {
  FakeInterface fake;
  fake.name = name;
  fake.family = AF_INET6;
  fake.address = address;
  fake.scopeId = scopeId;
  return fake;
}

FakeInterface FakeInterface::link(const std::string& name, const std::vector<unsigned char>& hardware) {
  FakeInterface fake;
  fake.name = name;
  fake.family = AF_LINK;
  fake.hardware = hardware;
  return fake;
}

FakeInterface FakeInterface::bare(const std::string& name) {
  FakeInterface fake;
  fake.name = name;
  return fake;
}

// Validates the whole list before touching the hooks, so a rejected list leaves the earlier state
// in place. Names over 15 bytes are refused rather than cut. An error set by failInterfaces stays
// in force.
bool setInterfaces(const std::vector<FakeInterface>& interfaces) {
  for (const FakeInterface& fake : interfaces) {
    if (fake.name.size() > kMaxName) return false;
    Entry probe{};
    if (!fakeEntry(fake, &probe)) return false;
  }
  Hooks& h = hooks();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.replaced = true;
  h.interfaces = interfaces;
  return true;
}

// Stays in force until clearInterfaces or another call. An error of 0 turns it off.
void failInterfaces(int error) {
  Hooks& h = hooks();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.error = error;
}

// Returns to the host's list with no injected error.
void clearInterfaces() {
  Hooks& h = hooks();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.replaced = false;
  h.interfaces.clear();
  h.error = 0;
}

}  // namespace testing
}  // namespace macos_system
