// Test knobs of the interface-list stand-in (<ifaddrs.h>): replace the host's
// interfaces with a fixed list, or make reading the list fail. Thread-safe.
// macos_system::testing::reset() does not touch these; clearInterfaces() does.
#pragma once

#include <sys/socket.h>

#include <string>
#include <vector>

namespace macos_system {
namespace testing {

// One entry of a replaced interface list.
struct FakeInterface {
  std::string name;
  // AF_INET or AF_INET6 (`address` is its numeric text), AF_LINK (`hardware`
  // holds the link-level address, up to 32 bytes), or AF_UNSPEC for an entry
  // without any address.
  int family = AF_UNSPEC;
  std::string address;
  std::vector<unsigned char> hardware;
  // Scope of an AF_INET6 address (an interface index), 0 for none.
  unsigned scopeId = 0;

  static FakeInterface inet(const std::string& name, const std::string& address);
  static FakeInterface inet6(const std::string& name, const std::string& address, unsigned scopeId = 0);
  static FakeInterface link(const std::string& name, const std::vector<unsigned char>& hardware);
  static FakeInterface bare(const std::string& name);
};

// From now on getifaddrs gives these entries, in this order. Returns false (and
// changes nothing) when an address text does not parse, a name is longer than
// 15 bytes or a hardware address longer than 32.
bool setInterfaces(const std::vector<FakeInterface>& interfaces);
// Makes getifaddrs fail with `error` as errno; 0 clears the failure.
void failInterfaces(int error);
// Back to the host's own interfaces, with no failure.
void clearInterfaces();

}  // namespace testing
}  // namespace macos_system
