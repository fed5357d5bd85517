/*
 * Answers diskutil commands for the volume information tests from files in the fixture Mac folder,
 * records each call, and provides helpers that edit property lists and compare layouts as parsed
 * JSON. FixtureMacExecutor::executeCmd counts each command text and uses a registered override
 * when one applies. Otherwise it falls through to fixtureMacAnswer, which maps the four listing
 * commands to fixed files and each quoted info command to info-<device>.plist. PlistEdit owns a
 * libplist tree parsed once in its constructor; each edit walks a PlistPath from the root and
 * reports a gtest failure rather than stopping when the path leads nowhere. jsonDifferences walks
 * two jsoncpp values together and returns one entry per differing path, so a whole layout can be
 * checked against the golden file in one expectation.
 */
#include "tests/client/lib/platform/mac/volume-info/fixture-mac.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/mac/device-info/device-info.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"

namespace {

// Relative to the fixture root; every fixture file name below is appended to it.
const std::string FIXTURE_FOLDER = "volume-info/fixture-mac/";

// Reads the whole file in binary, so the plist text is passed on byte for byte. Returns false,
// with `text` untouched, when the file cannot be opened; fixtureMacAnswer turns that into
// diskutil's failure for an unknown disk.
bool readIfPresent(const std::string& relativePath, std::string& text) {
  std::ifstream in(fixturePath(relativePath), std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

// The device named by a "diskutil info -plist '<device>'" command, or false.
bool infoDevice(const std::string& command, std::string& device) {
  const std::string prefix = "diskutil info -plist '";
  // The prefix check runs first, so back() is never reached on a shorter or empty command.
  // ROOT_INFO ends in '/' rather than a quote, so it never parses as a device here.
  if (command.compare(0, prefix.size(), prefix) != 0 || command.back() != '\'') return false;
  // For "diskutil info -plist 'disk1s2'" this drops the 22 prefix characters and the closing
  // quote, leaving "disk1s2".
  device = command.substr(prefix.size(), command.size() - prefix.size() - 1);
  // A quote inside the name means the text is not one quoted device, so such a command is refused.
  return device.find('\'') == std::string::npos;
}

}  // namespace

// The order must match the manager's call order exactly. The end-to-end test replays this list
// through a script, and the failure test cuts it at the failing command.
std::vector<std::string> fixtureMacCommands() {
  return {
      ROOT_INFO,
      APFS_LIST,
      diskInfo("disk0"),  // store disk0s2 of disk1
      diskInfo("disk1"),
      diskInfo("disk2"),  // store disk2s2 of disk4
      diskInfo("disk4"),
      APFS_GROUPS,
      diskInfo("disk1s5"),  // group members in listing order
      diskInfo("disk1s1"),
      diskInfo("disk1s2"),  // disk1's own volumes by slice
      diskInfo("disk1s3"),
      diskInfo("disk1s4"),
      diskInfo("disk4s1"),
      diskInfo("disk4s2"),
      DISK_LIST,
      diskInfo("disk0"),
      diskInfo("disk0s1"),
      diskInfo("disk0s2"),
      diskInfo("disk2"),
      diskInfo("disk2s1"),
      diskInfo("disk2s2"),
      diskInfo("disk2s3"),
      diskInfo("disk3"),
      diskInfo("disk3s1"),
      diskInfo("disk3s2"),
      diskInfo("disk5"),  // set-up
      diskInfo("disk5"),  // its one interval
  };
}

// The fixed listings share the success path at the bottom. The per-device branch returns on its
// own, because a missing file must become a failure and not an empty success.
bool fixtureMacAnswer(const std::string& command, CmdResult& result) {
  std::string file;
  std::string device;
  if (command == ROOT_INFO) {
    file = "info-root.plist";
  } else if (command == APFS_LIST) {
    file = "apfs-list.plist";
  } else if (command == APFS_GROUPS) {
    file = "apfs-listvolumegroups.plist";
  } else if (command == DISK_LIST) {
    file = "list.plist";
  } else if (infoDevice(command, device)) {
    // Output is read straight into result.output. On a missing file, failedRun() replaces the
    // whole result, which also clears that output, and the error line then names the device.
    if (!readIfPresent(FIXTURE_FOLDER + "info-" + device + ".plist", result.output)) {
      result = failedRun();
      result.errorOutput = "Could not find disk: " + device + "\n";
    } else {
      result.code = 0;
      result.errorOutput.clear();
    }
    return true;
  } else {
    // Unknown command: `result` is left untouched and the caller reports the failure.
    return false;
  }
  result.code = 0;
  result.output = fixtureMacFile(file);
  result.errorOutput.clear();
  return true;
}

// Overrides only accumulate. A later override for the same command and occurrence is found after
// an earlier one and wins in executeCmd, so it shadows the earlier one without removing it.
void FixtureMacExecutor::answer(const std::string& command, const CmdResult& result, int occurrence) {
  std::lock_guard<std::mutex> lock(mutex_);
  overrides_.emplace(command, Override{result, occurrence});
}

// A successful run for every occurrence of `command`.
void FixtureMacExecutor::answerOutput(const std::string& command, const std::string& output) {
  CmdResult result;
  result.code = 0;
  result.output = output;
  answer(command, result);
}

CmdResult FixtureMacExecutor::executeCmd(const std::string& command, int tries, int timeoutSeconds, bool log,
                                         bool) {
  // The lock covers the whole call, including the file read in fixtureMacAnswer, so concurrent
  // calls are recorded and counted in a single order.
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(Call{command, tries, timeoutSeconds, log});
  // Counting happens before overrides are consulted and includes overridden runs. For example, the
  // second diskInfo("disk0") is occurrence 2 even when the first one was answered by an override.
  const int occurrence = ++seen_[command];
  const auto range = overrides_.equal_range(command);
  // An override for this very occurrence wins over one for every occurrence.
  const Override* chosen = nullptr;
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second.occurrence == occurrence) chosen = &it->second;
    if (it->second.occurrence == 0 && (chosen == nullptr || chosen->occurrence == 0)) chosen = &it->second;
  }
  if (chosen != nullptr) return chosen->result;
  CmdResult result;
  if (!fixtureMacAnswer(command, result)) {
    // A command the fixture cannot answer fails the current test, but a default-constructed result
    // is still returned so the manager under test keeps going.
    ADD_FAILURE() << "the fixture Mac does not answer '" << command << "'";
    return CmdResult();
  }
  return result;
}

// Returns a copy taken under the lock, so callers can read it while other threads keep executing.
std::vector<FixtureMacExecutor::Call> FixtureMacExecutor::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

// Goes through calls(), so it takes the lock once and then works on the copy.
std::vector<std::string> FixtureMacExecutor::commands() const {
  std::vector<std::string> texts;
  for (const Call& call : calls()) texts.push_back(call.command);
  return texts;
}

// Exit code 1 with diskutil's unknown-disk text and empty output. fixtureMacAnswer adds the device
// name to the error for its own misses.
CmdResult failedRun() {
  CmdResult result;
  result.code = 1;
  result.errorOutput = "Could not find disk\n";
  return result;
}

// Exit code 0 but output that is not a property list, so the manager must fail while parsing, not
// on the exit code.
CmdResult garbageRun() {
  CmdResult result;
  result.code = 0;
  result.output = "Unable to run because unable to use the DiskManagement framework.\n";
  return result;
}

// Only the prefix "10." picks the old product name: "10.15.7" gives "Mac OS X", while "11.7.10"
// and "14.2.1" give "macOS".
void describeHost(const std::string& macosVersion) {
  const bool ten = macosVersion.compare(0, 3, "10.") == 0;
  // Kernel string, model and serial are the same for every version; only the version and product
  // name vary.
  auto executor = std::make_shared<ScriptedExecutor>();
  executor->expect("sysctl -n kern.osproductversion", 0, macosVersion + "\n")
      .expect("sysctl -n kern.version", 0,
              "Darwin Kernel Version 23.2.0: Wed Nov 15 21:53:18 PST 2023; "
              "root:xnu-10002.61.3~2/RELEASE_X86_64\n")
      .expect("sysctl -n hw.model", 0, "MacBookPro16,1\n")
      .expect("sw_vers -productName", 0, ten ? "Mac OS X\n" : "macOS\n")
      .expect("system_profiler SPHardwareDataType | grep Serial | cut -d ':' -f2 | cut -d ' ' -f2", 0,
              "C02XK0AAJGH5\n");
  // ASSERT in a void helper returns only from this function. The calling test carries on unless it
  // checks for a fatal failure itself.
  ASSERT_EQ(DeviceInfo::getInstance()->initialize(executor), 0);
  // Only a prefix as long as the given version is compared, so anything the stored version has
  // after it does not matter.
  ASSERT_EQ(DeviceInfo::getInstance()->getOsVersion().compare(0, macosVersion.size(), macosVersion), 0);
}

// ---- Property-list edits ------------------------------------------------------

namespace {

// Follows the first `steps` steps of `path` from `node`. An index step (>= 0) needs an array long
// enough for it, and a key step needs a dictionary. Any other node kind, a missing key or an
// out-of-range index gives null, and a null node ends the walk. Example: {"Containers", 1} from
// the apfs list root yields the second container, or null when Containers is not an array.
plist_t walk(plist_t node, const PlistPath& path, size_t steps) {
  for (size_t i = 0; i < steps && node != nullptr; ++i) {
    const PlistStep& step = path[i];
    if (step.index >= 0) {
      node = plist_get_node_type(node) == PLIST_ARRAY && static_cast<uint32_t>(step.index) < plist_array_get_size(node)
                 ? plist_array_get_item(node, static_cast<uint32_t>(step.index))
                 : nullptr;
    } else {
      node = plist_get_node_type(node) == PLIST_DICT ? plist_dict_get_item(node, step.key.c_str()) : nullptr;
    }
  }
  return node;
}

// Renders a path for failure messages: {"Containers", 0, "Volumes", 1} becomes
// "/Containers[0]/Volumes[1]".
std::string describe(const PlistPath& path) {
  std::string text;
  for (const PlistStep& step : path) text += step.index >= 0 ? "[" + std::to_string(step.index) + "]" : "/" + step.key;
  return text;
}

}  // namespace

// Text that does not parse leaves root_ null. Every later edit then finds no parent and reports
// its own failure, and xml() returns an empty string.
PlistEdit::PlistEdit(const std::string& text) : root_(nullptr) {
  plist_t root = nullptr;
  plist_from_memory(text.data(), static_cast<uint32_t>(text.size()), &root);
  if (root == nullptr) ADD_FAILURE() << "not a property list:\n" << text;
  root_ = root;
}

// The edit owns the whole tree, including nodes added through set() or appendCopy(), and frees it
// here.
PlistEdit::~PlistEdit() {
  if (root_ != nullptr) plist_free(static_cast<plist_t>(root_));
}

PlistEdit& PlistEdit::remove(const PlistPath& path) {
  // Walks to the parent using all steps but the last; an empty path has no node to remove.
  plist_t parent = path.empty() ? nullptr : walk(static_cast<plist_t>(root_), path, path.size() - 1);
  // The one-step walk confirms the target exists and that the last step fits the parent's kind
  // before anything is removed.
  if (parent == nullptr || walk(parent, PlistPath{path.back()}, 1) == nullptr) {
    ADD_FAILURE() << "no node at " << describe(path);
    return *this;
  }
  // Removing an array element shifts later elements down by one, so a second removal at the same
  // index in a chain removes the next element.
  if (path.back().index >= 0)
    plist_array_remove_item(parent, static_cast<uint32_t>(path.back().index));
  else
    plist_dict_remove_item(parent, path.back().key.c_str());
  return *this;
}

// The parent must be an array. The copy goes to its end, so existing indices stay the same and the
// copy's index is the old size.
PlistEdit& PlistEdit::appendCopy(const PlistPath& path) {
  plist_t parent = path.empty() ? nullptr : walk(static_cast<plist_t>(root_), path, path.size() - 1);
  plist_t node = parent == nullptr ? nullptr : walk(parent, PlistPath{path.back()}, 1);
  if (node == nullptr || plist_get_node_type(parent) != PLIST_ARRAY) {
    ADD_FAILURE() << "no array element at " << describe(path);
    return *this;
  }
  // plist_copy gives an independent node, so later edits to the appended element leave the
  // original alone, as FailingStoreEndsTheStoresAndTheRunGoesOn relies on.
  plist_array_append_item(parent, plist_copy(node));
  return *this;
}

namespace {

// `value` is owned by this function: it ends up in the tree on success and is freed on every
// failure path, so callers never free it.
void setNode(void* root, const PlistPath& path, plist_t value) {
  plist_t parent = path.empty() ? nullptr : walk(static_cast<plist_t>(root), path, path.size() - 1);
  if (parent == nullptr) {
    ADD_FAILURE() << "no parent for " << describe(path);
    plist_free(value);
    return;
  }
  const PlistStep& last = path.back();
  // An index must name an existing element: set() replaces elements but cannot extend an array;
  // appendCopy() grows one.
  if (last.index >= 0 && plist_get_node_type(parent) == PLIST_ARRAY &&
      static_cast<uint32_t>(last.index) < plist_array_get_size(parent)) {
    plist_array_set_item(parent, value, static_cast<uint32_t>(last.index));
  } else if (last.index < 0 && plist_get_node_type(parent) == PLIST_DICT) {
    // A key step adds the member when absent and replaces it when present.
    plist_dict_set_item(parent, last.key.c_str(), value);
  } else {
    // Reached for an index step on a dictionary, a key step on an array, or an index past the end.
    ADD_FAILURE() << "cannot set " << describe(path);
    plist_free(value);
  }
}

}  // namespace

// Replaces a node of any kind with a string; the malformed-listing tests use this to put text
// where an array or dictionary was.
PlistEdit& PlistEdit::set(const PlistPath& path, const std::string& value) {
  setNode(root_, path, plist_new_string(value.c_str()));
  return *this;
}

// Stored as a libplist unsigned integer, e.g. CapacityFree = 600000000000.
PlistEdit& PlistEdit::set(const PlistPath& path, uint64_t value) {
  setNode(root_, path, plist_new_uint(value));
  return *this;
}

// plist_to_xml allocates the text. It is copied into the string using its reported length, then
// released with the matching libplist call.
std::string PlistEdit::xml() const {
  char* text = nullptr;
  uint32_t length = 0;
  if (root_ != nullptr) plist_to_xml(static_cast<plist_t>(root_), &text, &length);
  std::string result = text != nullptr ? std::string(text, length) : std::string();
  if (text != nullptr) plist_to_xml_free(text);
  return result;
}

// ---- Layouts as JSON --------------------------------------------------------------

std::string fixtureMacFile(const std::string& name) { return readFixture(FIXTURE_FOLDER + name); }

namespace {

// On a parse error the test fails, and whatever jsoncpp left in `value` is returned so callers
// still have something to compare.
Json::Value parse(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
    ADD_FAILURE() << "not JSON: " << errors;
  }
  return value;
}

// Integers compare by value, whichever of jsoncpp's signed or unsigned kinds
// holds them.
bool sameInteger(const Json::Value& a, const Json::Value& b) {
  // Example: 5 written as unsigned by the layout and 5 read as signed from the golden file pass
  // both the UInt64 test and the Int64 test, so they match. A negative number can only match
  // through the Int64 branch.
  if (!a.isIntegral() || !b.isIntegral() || a.isBool() || b.isBool()) return false;
  if (a.isUInt64() && b.isUInt64()) return a.asUInt64() == b.asUInt64();
  if (a.isInt64() && b.isInt64()) return a.asInt64() == b.asInt64();
  return false;
}

// Appends one entry per differing path. Matching integers are settled first, so a signed/unsigned
// difference is not reported as a type change. Any other type mismatch is reported once for the
// whole subtree. Objects report missing and unexpected members; arrays report a size mismatch,
// then compare only the common prefix. For example, 7 expected against 6 found gives the size line
// plus any differences in elements 0 to 5.
void collectDifferences(const Json::Value& expected, const Json::Value& actual, const std::string& path,
                        std::string& out) {
  if (sameInteger(expected, actual)) return;
  if (expected.type() != actual.type()) {
    out += path + ": expected " + expected.toStyledString() + "   actual " + actual.toStyledString();
    return;
  }
  if (expected.isObject()) {
    for (const std::string& name : expected.getMemberNames()) {
      if (!actual.isMember(name))
        out += path + "/" + name + ": missing\n";
      else
        collectDifferences(expected[name], actual[name], path + "/" + name, out);
    }
    for (const std::string& name : actual.getMemberNames()) {
      if (!expected.isMember(name)) out += path + "/" + name + ": unexpected\n";
    }
  } else if (expected.isArray()) {
    if (expected.size() != actual.size()) {
      out += path + ": " + std::to_string(expected.size()) + " elements expected, " + std::to_string(actual.size()) +
             " found\n";
    }
    for (Json::ArrayIndex i = 0; i < expected.size() && i < actual.size(); ++i) {
      collectDifferences(expected[i], actual[i], path + "[" + std::to_string(i) + "]", out);
    }
  } else if (expected != actual) {
    out += path + ": expected " + expected.toStyledString() + "   actual " + actual.toStyledString();
  }
}

}  // namespace

// The golden layout that every end-to-end test starts from; tests edit a copy of it for their own
// case.
Json::Value fixtureMacLayout() { return parse(readFixture("volume-info/fixture-mac-layout.json")); }

// Written without indentation and read back through the same reader as the golden file, so both
// sides hold numbers of the kinds that reader produces.
Json::Value parsedJson(const DiskLayout& layout) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return parse(Json::writeString(builder, layout.toJson()));
}

// An empty string means equal, so tests compare the result with "" and see every difference in the
// failure message.
std::string jsonDifferences(const Json::Value& expected, const Json::Value& actual) {
  std::string out;
  collectDifferences(expected, actual, "", out);
  return out;
}
