// The host's addresses and MAC addresses read from a replaced interface list,
// and the ifconfig dump.
#include <gtest/gtest.h>

#include <errno.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_dl.h>

#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "macos-system/interface-hooks.h"
#include "mac-utils/network/network.h"
#include "tests/support/fake-tools.h"
#include "tests/support/fixtures.h"

namespace {

using macos_system::testing::FakeInterface;
using Strings = std::vector<std::string>;

// Each test replaces the interface list the network functions read. clearInterfaces drops the
// replacement, after which the host's own list is read, as HostInterfacesReadAsMacOsLists relies
// on.
class NetworkTest : public ::testing::Test {
 protected:
  void TearDown() override { macos_system::testing::clearInterfaces(); }
  void use(const std::vector<FakeInterface>& interfaces) {
    ASSERT_TRUE(macos_system::testing::setInterfaces(interfaces));
  }
};

TEST_F(NetworkTest, LoopbackIpv4IsLeftOutButIpv6LoopbackStays) {
  use({FakeInterface::link("lo0", {}), FakeInterface::inet("lo0", "127.0.0.1"),
       FakeInterface::inet6("lo0", "::1")});
  EXPECT_EQ(network::getIps(), (Strings{"::1"}));
}

TEST_F(NetworkTest, AddressesComeInListOrderWithDuplicates) {
  // The link-local entry's scope id is the index of the host's "lo", so getIps names it with
  // "%lo".
  unsigned loopbackIndex = if_nametoindex("lo");
  ASSERT_NE(loopbackIndex, 0u);
  use({
      FakeInterface::link("en0", {0x3c, 0x22, 0xfb, 0x91, 0x0a, 0x4e}),
      FakeInterface::inet("en0", "192.168.1.23"),
      FakeInterface::inet6("en0", "fe80::1c8e:5a2f:9b3d:7e41", loopbackIndex),
      FakeInterface::bare("utun0"),
      FakeInterface::inet("en1", "192.168.1.23"),
      FakeInterface::inet("lo0", "127.0.0.15"),  // shares the first nine characters of 127.0.0.1
      FakeInterface::inet("lo0", "127.0.0.2"),
      FakeInterface::inet6("en0", "2001:db8::5"),
  });
  EXPECT_EQ(network::getIps(), (Strings{"192.168.1.23", "fe80::1c8e:5a2f:9b3d:7e41%lo", "192.168.1.23",
                                        "127.0.0.2", "2001:db8::5"}));
}

TEST_F(NetworkTest, UnreadableInterfaceListIsLoggedWithErrno) {
  // Makes reading the interface list fail with EACCES. getIps then returns nothing and getMAC
  // returns its one error entry; each logs the errno once, hence the count of 2, with 13 as the
  // value of EACCES.
  macos_system::testing::failInterfaces(EACCES);
  kit::testing::LogCapture log;
  EXPECT_TRUE(network::getIps().empty());
  EXPECT_EQ(network::getMAC(), (Strings{"getMAC error"}));
  EXPECT_EQ(log.count("Fail to get network interfaces with errno 13"), 2u);
}

TEST_F(NetworkTest, MacAddressesLeaveOutZeroShortAndVirtualMachineAdapters) {
  use({
      FakeInterface::link("lo0", {}),
      FakeInterface::link("en0", {0x3c, 0x22, 0xfb, 0x91, 0x0a, 0x4e}),
      FakeInterface::inet("en0", "192.168.1.23"),
      FakeInterface::link("vboxnet0", {0x08, 0x00, 0x27, 0x12, 0x34, 0x56}),
      FakeInterface::link("bridge0", {0, 0, 0, 0, 0, 0}),
      FakeInterface::link("stf0", {0x01, 0x02, 0x03, 0x04, 0x05}),
      FakeInterface::link("fw0", {0x00, 0x0c, 0x2a, 0xab, 0xcd, 0xef, 0x01, 0x02}),  // first six of eight
      FakeInterface::bare("gif0"),
      FakeInterface::link("en0", {0x3c, 0x22, 0xfb, 0x91, 0x0a, 0x4e}),
  });
  kit::testing::LogCapture log;
  // Kept: en0 twice and the first six of fw0's eight bytes. Dropped: lo0 with no bytes, stf0 with
  // five, the all-zero bridge0, gif0 with no link entry, and vboxnet0 for its prefix.
  EXPECT_EQ(network::getMAC(), (Strings{"3C:22:FB:91:0A:4E", "00:0C:2A:AB:CD:EF", "3C:22:FB:91:0A:4E"}));
  // "found MAC" is logged for each six-byte non-zero address before the prefix check, so vboxnet0
  // is logged though not returned: four lines in all.
  EXPECT_TRUE(log.contains("found MAC: 08:00:27:12:34:56"));
  EXPECT_TRUE(log.contains("found MAC: 3C:22:FB:91:0A:4E"));
  EXPECT_FALSE(log.contains("found MAC: 00:00:00:00:00:00"));
  EXPECT_EQ(log.count("found MAC: "), 4u);
  for (const auto& line : log.lines()) {
    if (line.text.find("found MAC") == std::string::npos) continue;
    EXPECT_EQ(line.level, 6);
    EXPECT_EQ(line.component, "default_component");
  }
}

TEST_F(NetworkTest, EveryVirtualMachinePrefixIsLeftOut) {
  // Eight three-byte prefixes, each padded to six bytes, are all dropped. en0's 08:00:28 differs
  // from the last prefix only in its third byte and is kept, so all three bytes are compared.
  const std::vector<std::vector<unsigned char>> prefixes = {
      {0x00, 0x05, 0x69}, {0x00, 0x0C, 0x29}, {0x00, 0x50, 0x56}, {0x00, 0x1C, 0x42},
      {0x00, 0x03, 0xFF}, {0x00, 0x0F, 0x4B}, {0x00, 0x16, 0x3E}, {0x08, 0x00, 0x27}};
  std::vector<FakeInterface> interfaces;
  for (const auto& prefix : prefixes) {
    std::vector<unsigned char> bytes = prefix;
    bytes.insert(bytes.end(), {0xaa, 0xbb, 0xcc});
    interfaces.push_back(FakeInterface::link("vm", bytes));
  }
  interfaces.push_back(FakeInterface::link("en0", {0x08, 0x00, 0x28, 0xaa, 0xbb, 0xcc}));
  use(interfaces);
  // Output is uppercase hex pairs joined by colons.
  EXPECT_EQ(network::getMAC(), (Strings{"08:00:28:AA:BB:CC"}));
}

TEST_F(NetworkTest, HostInterfacesReadAsMacOsLists) {
  // Reads the host's real list, first checking the loopback shape described below.
  macos_system::testing::clearInterfaces();
  // Linux's loopback comes back as a link-level entry with a zero address.
  struct ifaddrs* list = nullptr;
  ASSERT_EQ(getifaddrs(&list), 0);
  bool loopbackLink = false;
  for (struct ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_LINK || std::string(it->ifa_name) != "lo") continue;
    auto* link = reinterpret_cast<struct sockaddr_dl*>(it->ifa_addr);
    // The loopback link entry has a six-byte address and the name "lo" in sdl_data.
    loopbackLink = link->sdl_alen == 6 && std::string(link->sdl_data, link->sdl_nlen) == "lo";
  }
  freeifaddrs(list);
  EXPECT_TRUE(loopbackLink);

  for (const std::string& ip : network::getIps()) EXPECT_NE(ip.compare(0, 9, "127.0.0.1"), 0) << ip;
  for (const std::string& mac : network::getMAC()) {
    EXPECT_NE(mac, "getMAC error");
    EXPECT_NE(mac, "00:00:00:00:00:00");
    // Seventeen characters: six hex pairs and five colons.
    EXPECT_EQ(mac.size(), 17u) << mac;
  }
}

TEST(DumpNetworkInfo, LogsIfconfigOutputUnderItsTag) {
  FakeTools tools;
  // ifconfig is replaced by a tool that prints the fixture.
  tools.addPrinting("ifconfig", fixturePath("host/ifconfig.txt"));
  kit::testing::LogCapture log;
  dumpNetworkInfo();
  // The single network_info line must begin with "[INFO][" and end with the heading followed by
  // the whole output, at level 6 under utility_debug.
  const std::string expected = "Network Info:\n" + readFixture("host/ifconfig.txt");
  int found = 0;
  for (const auto& line : log.lines()) {
    if (line.tag != "network_info") continue;
    ++found;
    EXPECT_EQ(line.level, 6);
    EXPECT_EQ(line.component, "utility_debug");
    ASSERT_GE(line.text.size(), expected.size());
    EXPECT_EQ(line.text.substr(line.text.size() - expected.size()), expected);
    EXPECT_EQ(line.text.compare(0, 7, "[INFO]["), 0);
  }
  EXPECT_EQ(found, 1);
}

}  // namespace
