// Stand-in for macOS <ifaddrs.h>: the interface list as macOS gives it. Linux's
// list is read and its AF_PACKET entries come back as AF_LINK entries holding
// a `struct sockaddr_dl` (<net/if_dl.h>); AF_INET and AF_INET6 entries come
// back as Linux gives them. Tests may replace the list (see
// macos-system/interface-hooks.h).
#pragma once

#include_next <ifaddrs.h>

#ifdef __cplusplus
extern "C" {
#endif

// As getifaddrs: 0 and a list owned by the caller (release it with
// freeifaddrs), or -1 with errno set.
int macos_system_getifaddrs(struct ifaddrs** list);
// Releases a list from getifaddrs; null is allowed.
void macos_system_freeifaddrs(struct ifaddrs* list);

#ifdef __cplusplus
}
#endif

#define getifaddrs macos_system_getifaddrs
#define freeifaddrs macos_system_freeifaddrs
