/*
 * Classifies operating-system and distribution names by substring search. distroToPlatformType
 * lowercases its input before searching. The two installer-extension functions share one
 * case-sensitive table and differ only in the texts for deb and rpm. The build-number function
 * parses a number, reduces it and pads it.
 */
#include "utility/platform-utils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "log/log.h"

namespace {

// PlatformType numbers.
constexpr int kPlatformNone = 0;
constexpr int kPlatformWindows = 1;
constexpr int kPlatformLinux = 2;
constexpr int kPlatformMac = 3;

// True when any needle occurs anywhere in the text.
bool containsAny(const std::string& text, std::initializer_list<const char*> needles) {
  for (const char* needle : needles)
    if (text.find(needle) != std::string::npos) return true;
  return false;
}

std::string installerExtension(const std::string& distribution, const char* deb, const char* rpm) {
  // The first match wins, so a text holding both "Debian" and "Windows" gives the deb form.
  if (containsAny(distribution, {"Ubuntu", "Debian"})) return deb;
  if (containsAny(distribution, {"RedHat Fedora", "CentOS", "RedHat Enterprise"})) return rpm;
  if (containsAny(distribution, {"Windows"})) return "msi";
  return "";
}

}  // namespace

int distroToPlatformType(const std::string& name) {
  if (name.empty()) return kPlatformNone;
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Checked in this order, so "Windows Subsystem for Linux" gives Windows.
  if (containsAny(lower, {"windows"})) return kPlatformWindows;
  if (containsAny(lower, {"linux", "ubuntu", "asianux", "centos", "debian", "oracle", "redhat", "suse"}))
    return kPlatformLinux;
  if (containsAny(lower, {"macos", "mac os x"})) return kPlatformMac;
  LOG_ERROR("utility_debug", "Not found PlatformType: %s", name.c_str());
  return kPlatformNone;
}

std::string GetInstallerExtension(const std::string& distribution) {
  return installerExtension(distribution, "deb", "rpm");
}

std::string GetDistroInstallerExtension(const std::string& distribution) {
  return installerExtension(distribution, "deb.zip", "rpm.zip");
}

std::string GetAgentHMX7CompatibleBuildNumber(const std::string& build) {
  int number = 0;
  try {
    number = std::stoi(build);
  } catch (const std::logic_error&) {
    return "";
  }
  if (number < 0) return "";
  char text[16];
  // 42218 becomes "2218" and 7 becomes "0007"; the value is below 10000, so 16 bytes always
  // suffice.
  snprintf(text, sizeof(text), "%04d", number % 10000);
  return text;
}
