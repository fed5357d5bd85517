/*
 * Table tests for the helpers that work from distribution names: distroToPlatformType maps a name
 * to an integer type, the installer-extension helpers pick a package suffix, and
 * GetAgentHMX7CompatibleBuildNumber reduces a build number to four digits.
 */
#include "utility/platform-utils.h"

#include <gtest/gtest.h>

#include "kit/test-hooks.h"

namespace {

TEST(DistroToPlatformType, Table) {
  struct Case {
    std::string name;
    int type;
  } cases[] = {
      {"Ubuntu 22.04", 2}, {"macOS 14", 3},          {"Mac OS X 10.15", 3}, {"Microsoft Windows 11", 1},
      {"CentOS Linux", 2}, {"SUSE Enterprise", 2},   {"Oracle", 2},         {"Red Hat", 0},
      {"", 0},             {"Windows Subsystem for Linux", 1},  // windows is looked for first
  };
  // "Red Hat" with a space maps to 0, while CentOS, SUSE and Oracle map to 2, so only the names in
  // the table are recognised.
  for (const Case& c : cases) EXPECT_EQ(distroToPlatformType(c.name), c.type) << c.name;
}

TEST(DistroToPlatformType, UnknownNameLoggedUnchanged) {
  kit::testing::LogCapture log;
  EXPECT_EQ(distroToPlatformType("Plan9"), 0);
  EXPECT_EQ(distroToPlatformType(""), 0);  // empty: 0 without a message
  // Only "Plan9" logs a line, at level 3 under "utility_debug".
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, 3);
  EXPECT_EQ(log.lines()[0].component, "utility_debug");
  EXPECT_NE(log.lines()[0].text.find("Not found PlatformType: Plan9"), std::string::npos);
}

TEST(InstallerExtension, Table) {
  struct Case {
    std::string distribution, installer, distroInstaller;
  } cases[] = {
      {"Ubuntu 20.04", "deb", "deb.zip"},
      {"Debian 12", "deb", "deb.zip"},
      {"RedHat Fedora 38", "rpm", "rpm.zip"},
      {"CentOS 7", "rpm", "rpm.zip"},
      {"RedHat Enterprise 9", "rpm", "rpm.zip"},
      {"Windows Server", "msi", "msi"},
      {"ubuntu", "", ""},  // case-sensitive
      {"RedHat", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetInstallerExtension(c.distribution), c.installer) << c.distribution;
    // The distro forms add ".zip" for deb and rpm but not for msi. Matching is case-sensitive, so
    // "ubuntu" and a bare "RedHat" give empty strings.
    EXPECT_EQ(GetDistroInstallerExtension(c.distribution), c.distroInstaller) << c.distribution;
  }
}

TEST(GetAgentHMX7CompatibleBuildNumber, Table) {
  struct Case {
    std::string build, expected;
  } cases[] = {
      {"42218", "2218"}, {"1234567", "4567"}, {"25", "0025"}, {"10000", "0000"}, {"0", "0000"},
      {"abc", ""},       {"", ""},            {"99999999999999", ""}, {"-5", ""},
  };
  // The last four digits are kept and padded with zeros, so "25" gives "0025" and "1234567" gives
  // "4567". Text, an empty string, a negative number and the 14-digit value all give "".
  for (const Case& c : cases) EXPECT_EQ(GetAgentHMX7CompatibleBuildNumber(c.build), c.expected) << c.build;
}

}  // namespace
