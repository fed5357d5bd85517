// Stand-in for macOS <net/if_dl.h>: the link-level socket address that the
// interface list (see <ifaddrs.h>) carries for each network adapter, with the
// adapter's hardware address behind its name.
#pragma once

#include <sys/socket.h>

#ifndef AF_LINK
// macOS's number; no Linux interface list entry carries it otherwise.
#define AF_LINK 18
#endif

// The family comes first, as in every Linux socket address, so that
// `ifa_addr->sa_family` reads AF_LINK; macOS's leading length byte is left out.
struct sockaddr_dl {
  sa_family_t sdl_family;   // AF_LINK
  unsigned short sdl_index; // interface index, 0 when unknown
  unsigned char sdl_type;   // interface type, 0 when unknown
  unsigned char sdl_nlen;   // length of the name at the start of sdl_data
  unsigned char sdl_alen;   // length of the hardware address after the name
  unsigned char sdl_slen;   // link-layer selector length, always 0
  char sdl_data[48];        // name (at most 16 bytes), then address (at most 32)
};

// The hardware address bytes of a link-level address.
#define LLADDR(s) ((char*)((s)->sdl_data + (s)->sdl_nlen))
