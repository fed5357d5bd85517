// Classifiers of operating-system and distribution names, and the build
// number form older agents understand.
#pragma once

#include <string>

// The PlatformType number of an operating-system name: 1 Windows, 2 Linux,
// 3 macOS, 0 when the name is empty or names none of them (the latter logged as
// an error). Compared without regard to case, in that order: "windows";
// "linux", "ubuntu", "asianux", "centos", "debian", "oracle", "redhat", "suse";
// "macos", "mac os x".
int distroToPlatformType(const std::string& name);

// "deb" for a distribution text containing "Ubuntu" or "Debian", "rpm" for
// "RedHat Fedora", "CentOS" or "RedHat Enterprise", "msi" for "Windows", else
// "" (case-sensitive, in that order). Logs nothing.
std::string GetInstallerExtension(const std::string& distribution);

// The same with "deb.zip", "rpm.zip" and "msi".
std::string GetDistroInstallerExtension(const std::string& distribution);

// The decimal build number modulo 10000, at least four digits wide, padded
// with "0" (42218 gives "2218", 25 gives "0025"). The text is read like
// std::stoi reads it; "" when it holds no number, one out of range, or a
// negative one. Logs nothing.
std::string GetAgentHMX7CompatibleBuildNumber(const std::string& build);
