// The host's own network addresses, and the classification of address texts.
#pragma once

#include <string>
#include <vector>

namespace network {

// The numeric IPv4 and IPv6 addresses of all interfaces, in the order of the
// system's interface list, duplicates kept. Texts beginning with "127.0.0.1"
// are left out (::1 stays); IPv6 link-local addresses keep their "%" scope
// suffix. An address that cannot be turned into text is logged and skipped.
// Returns the empty list (and logs errno) when the interface list cannot be
// read. Thread-safe.
std::vector<std::string> getIps();

// The hardware addresses of the network adapters, as six upper-case two-digit
// hexadecimal bytes joined by colons, in list order, duplicates kept. Each
// non-zero address is logged as found; all-zero addresses, addresses shorter
// than six bytes and those of virtual machines' adapters (by prefix) are left
// out. Returns the one entry "getMAC error" when the interface list cannot be
// read. Thread-safe.
std::vector<std::string> getMAC();

// True when all `length` bytes at `bytes` are 0 (also for a length of 0 or
// less).
bool is_all_zero(unsigned char* bytes, int length);

// 1 for an IPv4 address (with an optional port), else 2 for an IPv6 address
// (plain or bracketed, with an optional port), else 0. Thread-safe.
int getIPKind(const std::string& text);
// getIPKind(text) is 1.
bool isIpv4(const std::string& text);
// getIPKind(text) is 2.
bool isIpv6(const std::string& text);

}  // namespace network

// Writes what "ifconfig" prints into the log tagged "network_info", after the
// line "Network Info:". A failure to start it is logged; nothing is returned.
// Blocks until ifconfig ends.
void dumpNetworkInfo();
