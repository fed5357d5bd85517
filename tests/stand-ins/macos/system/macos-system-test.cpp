// The snapshot and sysctl stand-ins, read the way the system's code reads the
// macOS calls.
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/fsctl.h>
#include <sys/snapshot.h>
#include <sys/stat.h>
#include <sys/sysctl.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "macos-system/test-hooks.h"
#include "tests/support/temp-dir.h"

namespace {

namespace hooks = macos_system::testing;

// The fsctl request code the lookup test uses; fsctl refuses other codes with ENOTTY.
constexpr unsigned long kSnapshotLookup = 0xC1204A43UL;

// Reads one listing entry as the snapshot lister does.
std::string entryName(const char* entry) {
  // An entry starts with its 4-byte length, then the set of attributes actually returned, then the
  // fields in order.
  attribute_set_t returned;
  memcpy(&returned, entry + sizeof(uint32_t), sizeof(returned));
  const char* field = entry + sizeof(uint32_t) + sizeof(returned);
  // The 4-byte error field is present only when the returned set says so, and the name reference
  // comes after it.
  if (returned.commonattr & ATTR_CMN_ERROR) field += sizeof(uint32_t);
  if (!(returned.commonattr & ATTR_CMN_NAME)) return std::string();
  attrreference_t ref;
  memcpy(&ref, field, sizeof(ref));
  // The name's offset counts from the attrreference_t itself, not from the start of the entry.
  return std::string(field + ref.attr_dataoffset);
}

// Lists every snapshot of `dir` in calls of `bufferSize` bytes; -1 on failure.
int listAll(const std::string& dir, size_t bufferSize, std::vector<std::string>& names, int* calls = nullptr) {
  int fd = open(dir.c_str(), O_RDONLY);
  if (fd < 0) return -1;
  struct attrlist attrs {};
  attrs.bitmapcount = ATTR_BIT_MAP_COUNT;
  attrs.commonattr = ATTR_CMN_RETURNED_ATTRS | ATTR_CMN_ERROR | ATTR_CMN_NAME | ATTR_CMN_OBJTYPE;
  // The combined mask must equal this exact value.
  EXPECT_EQ(attrs.commonattr, 0xa0000009u);
  std::vector<char> buffer(bufferSize);
  int count;
  do {
    if (calls) ++*calls;
    // The buffer is zeroed before every call so nothing from the previous batch can be read as an
    // entry.
    std::fill(buffer.begin(), buffer.end(), 0);
    count = fs_snapshot_list(fd, &attrs, buffer.data(), buffer.size(), 0);
    const char* entry = buffer.data();
    for (int i = 0; i < count; ++i) {
      uint32_t length;
      memcpy(&length, entry, sizeof(length));
      names.push_back(entryName(entry));
      // Entries vary in size, so each one's own length moves to the next.
      entry += length;
    }
  } while (count > 0);
  close(fd);
  // Only the last call's result decides: a negative count means failure, whatever was listed
  // before.
  return count < 0 ? -1 : 0;
}

class MacosSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the world variable and the hooks keeps state from another test from leaking in.
    unsetenv("CORVESSA_WORLD");
    hooks::reset();
    ASSERT_TRUE(dir_.ok());
  }
  void TearDown() override {
    hooks::reset();
    ASSERT_TRUE(dir_.remove());
  }
  TempDir dir_{"macos-system-test"};
};

TEST_F(MacosSystem, ListsSnapshotsAcrossCalls) {
  std::vector<std::string> names;
  ASSERT_EQ(listAll(dir_.path(), 8192, names), 0);
  EXPECT_TRUE(names.empty());

  std::vector<std::string> many;
  for (int i = 0; i < 300; ++i) many.push_back("com.apple.TimeMachine.2024-01-01-" + std::to_string(100000 + i));
  // The "/." form must reach the same directory as dir_.path(), so the listing below, made with
  // the plain path, finds all 300.
  hooks::setSnapshots(dir_ / ".", many);  // the same place, spelt otherwise
  int calls = 0;
  ASSERT_EQ(listAll(dir_.path(), 8192, names, &calls), 0);
  EXPECT_EQ(names, many);
  // 300 names do not fit into 8192 bytes, so at least two calls return entries before the final
  // empty one.
  EXPECT_GT(calls, 2);  // more than one buffer full, then the empty call

  hooks::failSnapshotCalls(dir_.path(), EPERM, 1);
  names.clear();
  EXPECT_EQ(listAll(dir_.path(), 8192, names), -1);
  // Some names arrived before the failure, but fewer than 300, so the failure cut the listing
  // short.
  EXPECT_FALSE(names.empty());  // what the first call gave
  EXPECT_LT(names.size(), many.size());
  // After the failure a new listing starts from the first snapshot.
  hooks::failSnapshotCalls(dir_.path(), 0);
  names.clear();
  ASSERT_EQ(listAll(dir_.path(), 8192, names), 0);
  EXPECT_EQ(names, many);
}

TEST_F(MacosSystem, RenameDeleteAndLookUp) {
  hooks::setSnapshots(dir_.path(), {"a", "b"});
  int fd = open(dir_.path().c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // Renaming fails with ENOENT for a missing source and EEXIST for a taken name; a rename to a
  // free name succeeds.
  EXPECT_EQ(fs_snapshot_rename(fd, "zz", "c", 0), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(fs_snapshot_rename(fd, "a", "b", 0), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(fs_snapshot_rename(fd, "a", "c", 0), 0);
  EXPECT_EQ(fs_snapshot_delete(fd, "a", 0), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(fs_snapshot_delete(fd, "b", 0), 0);
  EXPECT_EQ(fs_snapshot_create(fd, "d", 0), 0);
  EXPECT_EQ(hooks::snapshots(dir_.path()), (std::vector<std::string>{"c", "d"}));
  close(fd);
  // The descriptor is closed, so the call fails with EBADF even though "c" exists.
  EXPECT_EQ(fs_snapshot_delete(fd, "c", 0), -1);  // closed descriptor
  EXPECT_EQ(errno, EBADF);

  // The lookup record is read by offset: an 8-byte value at 24 that stays 0 when no snapshot is
  // blessed, and the name from 32 on.
  char record[288];
  memset(record, 0, sizeof(record));
  ASSERT_EQ(fsctl(dir_.path().c_str(), kSnapshotLookup, record, 0), 0);
  uint64_t found;
  memcpy(&found, record + 24, sizeof(found));
  EXPECT_EQ(found, 0u);

  hooks::setBlessedSnapshot(dir_.path(), "com.apple.os.update-ABC");
  memset(record, 0, sizeof(record));
  ASSERT_EQ(fsctl(dir_.path().c_str(), kSnapshotLookup, record, 0), 0);
  memcpy(&found, record + 24, sizeof(found));
  EXPECT_NE(found, 0u);
  EXPECT_STREQ(record + 32, "com.apple.os.update-ABC");

  // A missing path gives ENOENT; an unknown request code gives ENOTTY.
  EXPECT_EQ(fsctl((dir_ / "missing").c_str(), kSnapshotLookup, record, 0), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(fsctl(dir_.path().c_str(), 0x1234, record, 0), -1);
  EXPECT_EQ(errno, ENOTTY);
}

TEST_F(MacosSystem, SysctlValues) {
  uint64_t memory = 0;
  size_t size = sizeof(memory);
  // Before any value is set, hw.memsize comes from the host and is reported as 8 bytes.
  ASSERT_EQ(sysctlbyname("hw.memsize", &memory, &size, nullptr, 0), 0);  // from Linux
  EXPECT_EQ(size, 8u);
  EXPECT_GT(memory, 0u);
  int32_t cpus = 0;
  size = sizeof(cpus);
  ASSERT_EQ(sysctlbyname("hw.logicalcpu", &cpus, &size, nullptr, 0), 0);
  EXPECT_GT(cpus, 0);

  hooks::setSysctlInt64("hw.memsize", 17179869184);
  hooks::setSysctlString("kern.osproductversion", "14.2.1");
  size = sizeof(memory);
  ASSERT_EQ(sysctlbyname("hw.memsize", &memory, &size, nullptr, 0), 0);
  EXPECT_EQ(memory, 17179869184u);
  // With a null buffer the call only reports the size needed: "14.2.1" is 6 characters plus the
  // terminator, so 7.
  size = 0;
  ASSERT_EQ(sysctlbyname("kern.osproductversion", nullptr, &size, nullptr, 0), 0);
  EXPECT_EQ(size, 7u);
  char text[16];
  size = sizeof(text);
  ASSERT_EQ(sysctlbyname("kern.osproductversion", text, &size, nullptr, 0), 0);
  EXPECT_STREQ(text, "14.2.1");

  // A 4-byte buffer is too small for the 8-byte value, giving ENOMEM.
  size = 4;
  EXPECT_EQ(sysctlbyname("hw.memsize", &memory, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOMEM);
  hooks::removeSysctl("hw.logicalcpu");
  size = sizeof(cpus);
  EXPECT_EQ(sysctlbyname("hw.logicalcpu", &cpus, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(sysctlbyname("no.such.value", &cpus, &size, nullptr, 0), -1);
  EXPECT_EQ(errno, ENOENT);
  // Passing a new value is refused with EPERM.
  EXPECT_EQ(sysctlbyname("hw.memsize", nullptr, &size, &memory, sizeof(memory)), -1);
  EXPECT_EQ(errno, EPERM);
}

TEST_F(MacosSystem, WorldFile) {
  const std::string world = dir_ / "world.json";
  std::ofstream(world) << "{\"snapshots\": {\"" << dir_.path()
                       << "\": {\"names\": [\"s1\", \"s2\"], \"blessed\": \"s2\"}},"
                          " \"sysctl\": {\"hw.memsize\": 1073741824, \"hw.logicalcpu\": 6}}";
  setenv("CORVESSA_WORLD", world.c_str(), 1);
  // Resetting the hooks makes the next call read the file named by the environment variable.
  hooks::reset();  // read again on the next call
  std::vector<std::string> names;
  ASSERT_EQ(listAll(dir_.path(), 8192, names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"s1", "s2"}));
  uint64_t memory = 0;
  size_t size = sizeof(memory);
  ASSERT_EQ(sysctlbyname("hw.memsize", &memory, &size, nullptr, 0), 0);
  // A number from the world file stays 8 bytes wide for hw.memsize, even though 1073741824 fits in
  // 32 bits.
  EXPECT_EQ(size, 8u);  // a 64-bit value although it fits 32 bits
  EXPECT_EQ(memory, 1073741824u);
  int32_t cpus = 0;
  size = sizeof(cpus);
  ASSERT_EQ(sysctlbyname("hw.logicalcpu", &cpus, &size, nullptr, 0), 0);
  EXPECT_EQ(cpus, 6);
  unsetenv("CORVESSA_WORLD");

  // Malformed worlds are refused and change nothing.
  for (const char* bad : {"not json", "[]", "{\"snapshots\": []}", "{\"snapshots\": {\"/x\": {\"names\": [1]}}}",
                          "{\"sysctl\": {\"a\": 1.5}}", "{\"sysctl\": {\"a\": [1]}}"}) {
    std::ofstream(world) << bad;
    EXPECT_EQ(hooks::loadWorld(world), -1) << bad;
  }
  EXPECT_EQ(hooks::loadWorld(dir_ / "missing.json"), -1);
  // The refused files left the world loaded earlier in place, even after the variable was unset.
  EXPECT_EQ(hooks::snapshots(dir_.path()), (std::vector<std::string>{"s1", "s2"}));
}

}  // namespace

namespace {

// The simulated Mac's tools change the world while a program runs (a mounted
// volume brings its snapshots): the next call reads the changed file.
TEST_F(MacosSystem, ChangedWorldIsReadAgain) {
  const std::string world = dir_ / "world.json";
  // Rewrites the file in place, so the test can change the world without resetting the hooks.
  auto write = [&](const char* names) {
    std::ofstream(world) << "{\"snapshots\": {\"" << dir_.path() << "\": {\"names\": [" << names << "]}}}";
  };
  write("\"s1\"");
  setenv("CORVESSA_WORLD", world.c_str(), 1);
  hooks::reset();
  std::vector<std::string> names;
  ASSERT_EQ(listAll(dir_.path(), 8192, names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"s1"}));
  // No reset happens between the listings, so the second one sees "s3" only because the file is
  // read again.
  write("\"s1\", \"s3\"");
  names.clear();
  ASSERT_EQ(listAll(dir_.path(), 8192, names), 0);
  EXPECT_EQ(names, (std::vector<std::string>{"s1", "s3"}));
  unsetenv("CORVESSA_WORLD");
}

}  // namespace
