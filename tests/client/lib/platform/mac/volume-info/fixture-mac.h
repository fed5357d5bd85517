// The fixture Mac of the volume information tests: an Executor that answers
// diskutil as that Mac would, a way to edit its property lists, the host
// description and a comparison of layouts as parsed JSON.
//
// The Mac (tests/fixtures/volume-info/fixture-mac/):
//   disk0  internal GPT SSD: disk0s1 EFI, disk0s2 store of container disk1,
//          a 20 KiB free tail.
//   disk1  boot container: group "Macintosh HD" with System disk1s5 and Data
//          disk1s1; Preboot disk1s2, Recovery disk1s3 and VM disk1s4 outside
//          it. "/" is the snapshot disk1s5s1.
//   disk2  external GPT disk: disk2s1 EFI, disk2s2 store of container disk4,
//          128 MiB free, disk2s3 HFS+ "Media", a free tail of just over 128 MiB.
//   disk3  external MBR stick: 4 MiB free, disk3s1 FAT32, 512 KiB free,
//          disk3s2 exFAT, a free tail of exactly 1 MiB.
//   disk4  plain container on disk2s2: "Backup Store" disk4s1 and "Archive"
//          disk4s2 (with quota and reserve), no groups.
//   disk5  an attached disk image: one HFS+ volume on the whole disk.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "disk-layout/disk-layout.h"
#include "executor/executor.h"

// The commands as the manager runs them.
inline const std::string ROOT_INFO = "diskutil info -plist /";
inline const std::string APFS_LIST = "diskutil apfs list -plist";
inline const std::string APFS_GROUPS = "diskutil apfs listvolumegroups -plist";
inline const std::string DISK_LIST = "diskutil list -plist";
inline std::string diskInfo(const std::string& device) { return "diskutil info -plist '" + device + "'"; }

// Every command the manager runs for the fixture Mac, in the order it runs
// them. Three of them repeat an earlier one with the same answer: the whole
// disks disk0 and disk2 (asked for their physical stores, then for their own
// disk images) and disk5 (asked for its set-up, then for its one interval).
std::vector<std::string> fixtureMacCommands();

// The fixture Mac's output for `command`: its file under fixture-mac/, or
// diskutil's failure (code 1) for a device the Mac lacks. False for a command
// the manager has no business running.
bool fixtureMacAnswer(const std::string& command, CmdResult& result);

// An Executor that answers every command from the fixture Mac by its text,
// unless an override for that command says otherwise, and records the calls.
// Thread-safe.
class FixtureMacExecutor : public Executor {
 public:
  struct Call {
    std::string command;
    int tries;
    int timeoutSeconds;
    bool log;
  };

  // `command` gets `result` from now on; with `occurrence` above 0 only its
  // occurrence-th run (counted from 1 over the whole life of the executor)
  // does, the others get the fixture's answer.
  void answer(const std::string& command, const CmdResult& result, int occurrence = 0);
  // `command` succeeds with `output`.
  void answerOutput(const std::string& command, const std::string& output);

  CmdResult executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log = true,
                       bool compact = false) override;

  std::vector<Call> calls() const;
  std::vector<std::string> commands() const;

 private:
  struct Override {
    CmdResult result;
    int occurrence;
  };
  mutable std::mutex mutex_;
  std::multimap<std::string, Override> overrides_;
  std::map<std::string, int> seen_;
  std::vector<Call> calls_;
};

// A failing run as diskutil reports an unknown disk, and a run that prints
// text that is no property list.
CmdResult failedRun();
CmdResult garbageRun();

// Sets the process-wide host description to a Mac of the given macOS version
// (Intel; product "Mac OS X" for 10.x, "macOS" otherwise). Reports a test
// failure when that cannot be done.
void describeHost(const std::string& macosVersion);

// One step of a path into a property list: a dictionary key or an array index.
struct PlistStep {
  PlistStep(const char* key) : key(key), index(-1) {}  // NOLINT: paths read better without braces
  PlistStep(int index) : index(index) {}               // NOLINT
  std::string key;
  int index;
};
using PlistPath = std::vector<PlistStep>;

// A property-list document to edit (over libplist), written back as XML. A
// path that does not lead to a node reports a test failure and changes
// nothing. Non-copyable.
class PlistEdit {
 public:
  explicit PlistEdit(const std::string& text);
  ~PlistEdit();
  PlistEdit(const PlistEdit&) = delete;
  PlistEdit& operator=(const PlistEdit&) = delete;

  // Removes the dictionary member or array element at `path`.
  PlistEdit& remove(const PlistPath& path);
  // Appends a copy of the array element at `path` to the same array.
  PlistEdit& appendCopy(const PlistPath& path);
  // Sets the node at `path` (its parent must exist) to a text or a number.
  PlistEdit& set(const PlistPath& path, const std::string& value);
  PlistEdit& set(const PlistPath& path, uint64_t value);
  // The document as an XML property list.
  std::string xml() const;

 private:
  void* root_;
};

// The fixture file `name` below tests/fixtures/volume-info/fixture-mac/.
std::string fixtureMacFile(const std::string& name);

// The expected layout of the fixture Mac, parsed.
Json::Value fixtureMacLayout();

// `layout` as parsed JSON (written, then read back, so that its numbers have
// the kinds a reader gives them).
Json::Value parsedJson(const DiskLayout& layout);

// The paths at which two JSON values differ, one per line; empty when equal.
std::string jsonDifferences(const Json::Value& expected, const Json::Value& actual);
