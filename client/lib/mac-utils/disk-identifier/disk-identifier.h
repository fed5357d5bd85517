// Disk identifiers (disk3, disk3s1), APFS volume role bits and macOS version
// classes. Pure functions without state: any thread may call them.
#pragma once

#include <string>

#include "plist/property-list.h"

// Role bits as diskutil names them in a volume's "Roles" array; the higher
// roles are numbers in bits 6 to 8, so OR-ing two of them can give a third.
constexpr int VOLUME_ROLE_NONE = 0x0;
constexpr int VOLUME_ROLE_SYSTEM = 0x1;
constexpr int VOLUME_ROLE_RECOVERY = 0x4;
constexpr int VOLUME_ROLE_VM = 0x8;
constexpr int VOLUME_ROLE_PREBOOT = 0x10;
constexpr int VOLUME_ROLE_DATA = 0x40;
constexpr int VOLUME_ROLE_UPDATE = 0xC0;
constexpr int VOLUME_ROLE_XART = 0x100;
constexpr int VOLUME_ROLE_HARDWARE = 0x140;
constexpr int VOLUME_ROLE_BACKUP = 0x180;

// macOS version classes of getMacVersion.
constexpr int MAC_VERSION_OTHER = 0;
constexpr int MAC_VERSION_10 = 1;
constexpr int MAC_VERSION_11 = 2;
constexpr int MAC_VERSION_12 = 3;
constexpr int MAC_VERSION_13 = 4;

// Reads the first run of decimal digits of `text` into `disk` and the second,
// if any, into `slice` (left as the caller set it otherwise): "disk3s1" and
// "/dev/disk3s1" give 3 and 1, "disk3s5s1" gives 3 and 5. A text without digits
// leaves both outputs unchanged; so does a run too large for int, for its own
// output and those after it.
void parseIdentifier(const std::string& text, int& disk, int& slice);

// "disk<disk>", followed by "s<slice>" unless `slice` is -1.
std::string getIdentifier(int disk, int slice);

// "/dev/" followed by getIdentifier(disk, slice).
std::string getDevicePath(int disk, int slice);

// The class of a macOS version text by its major number: 10 → 1, 11 → 2,
// 12 → 3, 13 → 4, anything else (or no number) → 0.
int getMacVersion(const std::string& version);

// ORs the bits of the role `name` into `roles`; an unknown name logs an error
// and changes nothing.
void addVolumeRoles(const std::string& name, int& roles);

// The role bits of one volume's node (its "Roles" array); 0 without "Roles".
int fillVolumeRoles(const PropertyList& volume);

// True for exactly a whole-disk or slice identifier, bare or as device path:
// "disk3", "disk3s1", "disk3s1s1", "/dev/disk3s1", "/dev/rdisk3". Use it before
// putting a text into an unquoted command slot.
bool isDiskIdentifierOrDevicePath(const std::string& text);
