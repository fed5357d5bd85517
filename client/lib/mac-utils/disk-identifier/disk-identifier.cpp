/*
 * Handles macOS disk identifiers such as "disk3s1", the APFS volume roles listed in a property
 * list, and macOS version numbers, using only local parsing without shared state. parseIdentifier
 * and getIdentifier convert between identifier text and disk/slice numbers, and getDevicePath adds
 * "/dev/" in front. isDiskIdentifierOrDevicePath accepts only the exact forms those functions
 * produce, plus the raw "/dev/r" prefix. fillVolumeRoles walks a volume's "Roles" array and passes
 * each name to addVolumeRoles, which looks it up in kRoles.
 */
#include "mac-utils/disk-identifier/disk-identifier.h"

#include <climits>
#include <cstring>

#include "log/log.h"

namespace {

struct RoleBits {
  const char* name;
  int bits;
};

// Names must match exactly, case included. The higher roles are numbers stored in bits 6 to 8, not
// separate flags, so OR-ing Data (0x40) with Update (0xC0) reads back as Update.
const RoleBits kRoles[] = {
    {"System", VOLUME_ROLE_SYSTEM}, {"Recovery", VOLUME_ROLE_RECOVERY}, {"VM", VOLUME_ROLE_VM},
    {"Preboot", VOLUME_ROLE_PREBOOT}, {"Data", VOLUME_ROLE_DATA},       {"Update", VOLUME_ROLE_UPDATE},
    {"xART", VOLUME_ROLE_XART},       {"Hardware", VOLUME_ROLE_HARDWARE}, {"Backup", VOLUME_ROLE_BACKUP},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the run of digits starting at `at` into `value`; false when it does
// not fit an int. `at` ends after the run either way.
bool readRun(const std::string& text, size_t& at, int& value) {
  // The value accumulates in a long long and stops growing once it passes INT_MAX, so it cannot
  // overflow. The loop still consumes the rest of the digits, so `at` always ends past the whole
  // run.
  long long number = 0;
  bool fits = true;
  for (; at < text.size() && isDigit(text[at]); ++at) {
    if (fits) {
      number = number * 10 + (text[at] - '0');
      if (number > INT_MAX) fits = false;
    }
  }
  if (fits) value = static_cast<int>(number);
  return fits;
}

// Accepts "<digits>" with at most 9 digits at `at`, moving past them.
bool skipNumber(const std::string& text, size_t& at) {
  size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  // An empty run is refused, and so is a run of more than 9 digits; 9 digits always fit an int.
  return at > start && at - start <= 9;
}

}  // namespace

void parseIdentifier(const std::string& text, int& disk, int& slice) {
  int* outputs[] = {&disk, &slice};
  size_t found = 0;
  // Non-digits are skipped, so a leading "/dev/disk" is ignored. For "/dev/disk3s1", the runs "3"
  // and "1" fill disk and slice, and the loop stops after the second run.
  for (size_t at = 0; at < text.size() && found < 2;) {
    if (!isDigit(text[at])) {
      ++at;
      continue;
    }
    int value = 0;
    // An overflowing run stops the parse, so its output and any later output keep the caller's
    // values.
    if (!readRun(text, at, value)) return;
    *outputs[found++] = value;
  }
}

std::string getIdentifier(int disk, int slice) {
  std::string identifier = "disk" + std::to_string(disk);
  if (slice != -1) identifier += "s" + std::to_string(slice);
  return identifier;
}

std::string getDevicePath(int disk, int slice) { return "/dev/" + getIdentifier(disk, slice); }

int getMacVersion(const std::string& version) {
  long long major = 0;
  size_t at = 0;
  // Digits stop being read once major passes 100, which keeps it small. "13.4" gives 13, and
  // "1000" gives 1000, which falls to the default case.
  for (; at < version.size() && isDigit(version[at]) && major <= 100; ++at) major = major * 10 + (version[at] - '0');
  // Reached for an empty text or one that does not start with a digit.
  if (at == 0) return MAC_VERSION_OTHER;
  switch (major) {
    case 10:
      return MAC_VERSION_10;
    case 11:
      return MAC_VERSION_11;
    case 12:
      return MAC_VERSION_12;
    case 13:
      return MAC_VERSION_13;
    default:
      return MAC_VERSION_OTHER;
  }
}

void addVolumeRoles(const std::string& name, int& roles) {
  for (const RoleBits& role : kRoles) {
    if (name == role.name) {
      roles |= role.bits;
      return;
    }
  }
  LOG_ERROR("default_component", "volume string: '%s', dosen't know what type is.", name.c_str());
}

int fillVolumeRoles(const PropertyList& volume) {
  int roles = VOLUME_ROLE_NONE;
  PropertyList names = volume["Roles"];
  // Each name ORs its bits into roles, starting from VOLUME_ROLE_NONE. An unknown name only logs
  // an error.
  for (unsigned long i = 0; i < names.getSize(); ++i) addVolumeRoles(names[i].asString(), roles);
  return roles;
}

bool isDiskIdentifierOrDevicePath(const std::string& text) {
  size_t at = 0;
  // compare() with a position equal to the size returns a mismatch instead of throwing, so short
  // texts such as "/dev/" are refused without going out of bounds.
  if (text.compare(0, 5, "/dev/") == 0) {
    at = 5;
    if (text.compare(at, 1, "r") == 0) ++at;
  }
  if (text.compare(at, 4, "disk") != 0) return false;
  at += 4;
  if (!skipNumber(text, at)) return false;
  // Accepts at most two "s<digits>" parts after the disk number. "/dev/rdisk3s1" passes through
  // the "/dev/" prefix, "r", "disk", "3" and "s1", and ends exactly at the end of the text.
  for (int slices = 0; slices < 2 && at < text.size(); ++slices) {
    if (text[at] != 's') return false;
    ++at;
    if (!skipNumber(text, at)) return false;
  }
  return at == text.size();
}
