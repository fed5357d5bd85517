/*
 * Walks the system's interface list from getifaddrs to list the host's IP addresses and hardware
 * addresses, converting each entry to text and filtering it. Each list is freed once the walk is
 * done. Address classification delegates entirely to networkutil's parsers, testing IPv4 before
 * IPv6. dumpNetworkInfo copies ifconfig's output into the log.
 */
#include "mac-utils/network/network.h"

#include <errno.h>
#include <ifaddrs.h>
#include <net/if_dl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>

#include "log/log.h"
#include "mac-utils/network/network-util.h"

namespace network {

namespace {
constexpr int kMacLength = 6;
}  // namespace

std::vector<std::string> getIps() {
  std::vector<std::string> ips;
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    LOG_ERROR("default_component", "Fail to get network interfaces with errno %d", errno);
    return ips;
  }
  for (struct ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr) continue;
    int family = it->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    // getnameinfo needs the exact structure size for the family, so the length is chosen per
    // family.
    socklen_t length = family == AF_INET ? sizeof(struct sockaddr_in) : sizeof(struct sockaddr_in6);
    char host[NI_MAXHOST];
    int rc = getnameinfo(it->ifa_addr, length, host, sizeof(host), nullptr, 0, NI_NUMERICHOST);
    if (rc != 0) {
      LOG_ERROR("default_component", "getnameinfo() failed: %s\n", gai_strerror(rc));
      continue;
    }
    if (strncmp(host, "127.0.0.1", 9) == 0) continue;
    ips.emplace_back(host);
  }
  freeifaddrs(list);
  return ips;
}

std::vector<std::string> getMAC() {
  // Adapters of virtual machines, whose addresses say nothing of this host.
  static const std::vector<std::string> virtual_mac = {"00:05:69", "00:0C:29", "00:50:56", "00:1C:42",
                                                       "00:03:FF", "00:0F:4B", "00:16:3E", "08:00:27"};
  std::vector<std::string> macs;
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    LOG_ERROR("default_component", "Fail to get network interfaces with errno %d", errno);
    macs.emplace_back("getMAC error");
    return macs;
  }
  for (struct ifaddrs* it = list; it; it = it->ifa_next) {
    // Only link-layer entries carry a hardware address; every other family is skipped.
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_LINK) continue;
    const struct sockaddr_dl* link = reinterpret_cast<const struct sockaddr_dl*>(it->ifa_addr);
    // sdl_alen is the hardware address length, and fewer than six bytes cannot fill the six-byte
    // text.
    if (link->sdl_alen < kMacLength) continue;
    unsigned char bytes[kMacLength];
    memcpy(bytes, LLADDR(link), kMacLength);
    if (is_all_zero(bytes, kMacLength)) continue;
    // 18 bytes: five "XX:" groups and a final "XX" make 17 characters, plus the terminator.
    char text[3 * kMacLength];
    // Upper-case hex matters, because the prefix test below uses case-sensitive strncmp against
    // upper-case prefixes such as "00:0C:29".
    snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3],
             bytes[4], bytes[5]);
    // Logged before the prefix filter, so virtual adapters appear in the log even though they are
    // left out of the result.
    LOG_INFO("default_component", "found MAC: %s", text);
    bool isVirtual = false;
    for (const std::string& prefix : virtual_mac) {
      if (strncmp(text, prefix.c_str(), prefix.size()) == 0) {
        isVirtual = true;
        break;
      }
    }
    if (!isVirtual) macs.emplace_back(text);
  }
  freeifaddrs(list);
  return macs;
}

bool is_all_zero(unsigned char* bytes, int length) {
  for (int i = 0; i < length; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

int getIPKind(const std::string& text) {
  if (networkutil::isIPv4(text.c_str())) return 1;
  if (networkutil::isIPv6(text.c_str())) return 2;
  return 0;
}

bool isIpv4(const std::string& text) { return getIPKind(text) == 1; }

bool isIpv6(const std::string& text) { return getIPKind(text) == 2; }

}  // namespace network

void dumpNetworkInfo() {
  FILE* pipe = popen("ifconfig", "r");
  if (!pipe) {
    LOG_ERROR("utility_debug", "dumpNetworkInfo popen error");
    return;
  }
  std::string info = "Network Info:\n";
  char chunk[1024];
  while (fgets(chunk, sizeof(chunk), pipe)) info += chunk;
  LOG_TAG_INFO("network_info", "utility_debug", "%s", info.c_str());
  // pclose waits for ifconfig to exit, which is why the call blocks.
  pclose(pipe);
}
