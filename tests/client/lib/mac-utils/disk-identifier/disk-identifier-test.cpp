// Disk identifier grammar, role bits and version classes.
#include <gtest/gtest.h>

#include "kit/test-hooks.h"
#include "mac-utils/disk-identifier/disk-identifier.h"

namespace {

// Each case starts the outputs at 99 and -7, so a field parseIdentifier leaves alone shows as that
// value: "disk10" sets only the disk, "disk4s2s1" keeps the first two runs (4, 2) and drops the
// third, and in "disk5s99999999999" the overflowing slice run leaves the slice at -7 while disk 5
// stays.
TEST(DiskIdentifier, ParseReadsTheFirstTwoDigitRuns) {
  struct Case {
    std::string text;
    int disk;
    int slice;
  } cases[] = {
      {"disk3s1", 3, 1},       {"/dev/disk3s1", 3, 1},   {"disk10", 10, -7},
      {"/dev/disk4s2s1", 4, 2}, {"disk3s5s1", 3, 5},     {"/dev/rdisk0s12", 0, 12},
      {"", 99, -7},            {"disk", 99, -7},         {"no digits at all", 99, -7},
      // A run too large for int is not stored, nor is what follows it.
      {"disk99999999999s2", 99, -7}, {"disk5s99999999999", 5, -7},
  };
  for (const Case& c : cases) {
    int disk = 99;
    int slice = -7;
    parseIdentifier(c.text, disk, slice);
    EXPECT_EQ(disk, c.disk) << c.text;
    EXPECT_EQ(slice, c.slice) << c.text;
  }
}

// A slice of -1 drops the "s" part, while 0 is kept as "s0". The last lines check that parsing a
// device path and building an identifier from its two numbers gives back "disk41s3".
TEST(DiskIdentifier, BuildsIdentifiersAndDevicePaths) {
  EXPECT_EQ(getIdentifier(3, -1), "disk3");
  EXPECT_EQ(getIdentifier(3, 0), "disk3s0");
  EXPECT_EQ(getIdentifier(12, 7), "disk12s7");
  EXPECT_EQ(getDevicePath(5, 2), "/dev/disk5s2");
  EXPECT_EQ(getDevicePath(5, -1), "/dev/disk5");
  int disk = -1;
  int slice = -1;
  parseIdentifier(getDevicePath(41, 3), disk, slice);
  EXPECT_EQ(getIdentifier(disk, slice), "disk41s3");
}

// The class follows the leading major number: 10 gives 1, 11 gives 2, 12 gives 3 and 13 gives 4.
// Any other major gives 0, as do empty text, a non-digit start and a number too large to parse.
// Text after the major number, as in "13abc", does not change the class.
TEST(DiskIdentifier, VersionClasses) {
  struct Case {
    std::string text;
    int version;
  } cases[] = {
      {"10.15.7", 1}, {"11.7", 2}, {"12", 3},  {"13.6", 4},   {"13.4.1", 4}, {"14.1", 0},
      {"15.0", 0},    {"", 0},     {"x13", 0}, {"13abc", 4}, {".13", 0},    {"99999999999999999999.1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(getMacVersion(c.text), c.version) << c.text;
}

// Builds a property list whose Roles array holds the given strings as written, and fails the
// calling test if that XML does not load.
PropertyList volumeWithRoles(const std::vector<std::string>& roles) {
  std::string xml = "<plist version=\"1.0\"><dict><key>Roles</key><array>";
  for (const std::string& role : roles) xml += "<string>" + role + "</string>";
  xml += "</array></dict></plist>";
  PropertyList volume;
  EXPECT_EQ(volume.load(xml), 0);
  return volume;
}

// Several roles are ORed together: System 0x1 with VM 0x8 gives 0x9, and Data 0x40 with xART gives
// 0x140. Some single names set two bits, as Update gives 0xC0 and Backup 0x180.
TEST(DiskIdentifier, RoleBits) {
  struct Case {
    std::vector<std::string> roles;
    int bits;
  } cases[] = {
      {{"Data"}, 0x40},          {{"System"}, 0x1},      {{"Data", "xART"}, 0x140},
      {{"Recovery"}, 0x4},       {{"VM"}, 0x8},          {{"Preboot"}, 0x10},
      {{"Update"}, 0xC0},        {{"Hardware"}, 0x140},  {{"Backup"}, 0x180},
      {{"System", "VM"}, 0x9},   {{}, 0},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case shows that known names log nothing.
    kit::testing::LogCapture log;
    EXPECT_EQ(fillVolumeRoles(volumeWithRoles(c.roles)), c.bits);
    EXPECT_TRUE(log.lines().empty());
  }

  // Matching is case-sensitive, so "data" adds no bit. Each unknown name is logged once, and the
  // known names beside it still count.
  kit::testing::LogCapture log;
  EXPECT_EQ(fillVolumeRoles(volumeWithRoles({"data"})), 0);
  EXPECT_EQ(fillVolumeRoles(volumeWithRoles({"Data", "Mystery"})), 0x40);
  EXPECT_EQ(log.count("volume string: 'data', dosen't know what type is."), 1u);
  EXPECT_EQ(log.count("volume string: 'Mystery', dosen't know what type is."), 1u);

  // A dictionary with no Roles key gives 0, and so does a property list that was never loaded.
  PropertyList noRoles;
  ASSERT_EQ(noRoles.load("<plist version=\"1.0\"><dict><key>Name</key><string>x</string></dict></plist>"), 0);
  EXPECT_EQ(fillVolumeRoles(noRoles), 0);
  EXPECT_EQ(fillVolumeRoles(PropertyList()), 0);

  // addVolumeRoles ORs into the bits already held rather than replacing them.
  int roles = VOLUME_ROLE_SYSTEM;
  addVolumeRoles("Data", roles);
  EXPECT_EQ(roles, VOLUME_ROLE_SYSTEM | VOLUME_ROLE_DATA);
}

// Accepted text is "disk" plus digits with up to two "s"-and-digits parts, bare or after "/dev/"
// or "/dev/r". The whole string must match, so spaces, a newline, shell characters, upper case, a
// third slice, an empty slice number, a bare "rdisk" and a ten-digit disk number are all refused.
TEST(DiskIdentifier, RecognisesOnlyIdentifiersAndDevicePaths) {
  for (const char* good : {"disk3", "disk3s1", "disk0", "disk3s1s1", "/dev/disk3s1", "/dev/disk3s1s1", "/dev/rdisk3",
                           "/dev/rdisk3s2", "/dev/disk12"}) {
    EXPECT_TRUE(isDiskIdentifierOrDevicePath(good)) << good;
  }
  for (const char* bad : {"", "disk", "disks1", "disk3s", "disk3s1s1s1", "rdisk3", "/dev/", "/dev/sda1", "disk3 ",
                          " disk3", "disk3;id", "disk3$(id)", "/dev/disk3/..", "dev/disk3", "/dev/rrdisk3", "disk-3",
                          "disk3\n", "DISK3", "disk1234567890", "/tmp/disk3", "disk3p1"}) {
    EXPECT_FALSE(isDiskIdentifierOrDevicePath(bad)) << bad;
  }
}

}  // namespace
