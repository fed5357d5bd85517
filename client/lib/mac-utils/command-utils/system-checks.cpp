// The administrator, FileVault and boot-seal checks and the debugging pause.
#include "mac-utils/command-utils/system-checks.h"

#include <unistd.h>

#include <vector>

#include "log/log.h"
#include "mac-utils/cmd-runner/cmd-runner.h"
#include "mac-utils/command-utils/internal.h"
#include "plist/property-list.h"
#include "utility/string-utils.h"

using command_utils_internal::COMPONENT;

namespace {

// Exit codes of dseditgroup's membership check.
constexpr int DSEDITGROUP_NO_SUCH_USER = 64;
// This exit code means the user exists but is not in the group. Code 0 means member, and any code
// other than 0, 64 and 67 maps to ADMIN_USER_UNKNOWN.
constexpr int DSEDITGROUP_NOT_MEMBER = 67;

// The interval between the marker-file checks in wait_for_file.
constexpr int MARKER_POLL_MS = 500;

const char* const FDESETUP_LIST = "/usr/bin/fdesetup list";

}  // namespace

int checkAdminUser(const std::string& user) { return checkAdminUser(user, nullptr); }

int checkAdminUser(const std::string& user, const std::shared_ptr<Executor>& executor) {
  // The name is always quoted: a user name is outside input to the shell.
  const std::string command =
      "/usr/sbin/dseditgroup -q -o checkmember -m " + quoteShellWord(user) + " admin";
  const CmdResult result = command_utils_internal::executorOrNew(executor)->executeCmd(command, 1, 0, true, true);
  // Every non-zero code is logged here with the output, so codes 64 and 67 also get a second, more
  // specific line below.
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d, detail '%s'", command.c_str(), result.code, result.output.c_str());
  }
  switch (result.code) {
    case 0:
      return ADMIN_USER_YES;
    case DSEDITGROUP_NO_SUCH_USER:
      LOG_ERROR(COMPONENT, "User (%s) is not existed", user.c_str());
      return ADMIN_USER_NO_SUCH_USER;
    case DSEDITGROUP_NOT_MEMBER:
      LOG_ERROR(COMPONENT, "User (%s) is not in admin group", user.c_str());
      return ADMIN_USER_NOT_IN_GROUP;
    default:
      LOG_ERROR(COMPONENT, "Unrecognized output: %s", result.output.c_str());
      return ADMIN_USER_UNKNOWN;
  }
}

bool checkFileVault(const std::string& user) { return checkFileVault(user, nullptr); }

bool checkFileVault(const std::string& user, const std::shared_ptr<Executor>& executor) {
  const CmdResult result = command_utils_internal::executorOrNew(executor)->executeCmd(FDESETUP_LIST, 1, 0, true, true);
  if (result.code != 0) {
    LOG_ERROR(COMPONENT, "'%s' failed with %d, detail '%s'", FDESETUP_LIST, result.code, result.output.c_str());
    return false;
  }
  // Each output line is matched on the text before its first comma; a line without a comma is
  // skipped.
  for (const std::string& line : split(result.output, "\n")) {
    LOG_INFO(COMPONENT, "line: %s", line.c_str());
    const size_t comma = line.find(',');
    if (comma == std::string::npos) continue;
    // The text before the comma must equal `user` exactly: for "alice,XYZ", "alice" matches but
    // "ali" does not.
    if (line.compare(0, comma, user) == 0) {
      LOG_INFO(COMPONENT, "Login user (%s) is in file vault user list", user.c_str());
      return true;
    }
  }
  // This is also reached when the output is empty or when no line names the user.
  return false;
}

int checkBootSnapshotBroken() { return checkBootSnapshotBroken(nullptr); }

int checkBootSnapshotBroken(const std::shared_ptr<Executor>& executor) {
  CmdRunner runner(command_utils_internal::executorOrNew(executor));
  PropertyList info;
  if (runner.getDiskInfo("/", info) < 0) {
    LOG_ERROR(COMPONENT, "get disk info failed");
    return -1;
  }
  // A "/" that is not an APFS snapshot counts as an error rather than as an unbroken seal.
  if (!info["APFSSnapshot"].asBool()) {
    LOG_ERROR(COMPONENT, "expected / to be an APFS snapshot");
    return -1;
  }
  // Only the exact text "Broken" gives 1; any other "Sealed" value gives 0.
  return info["Sealed"].asString() == "Broken" ? 1 : 0;
}

void wait_for_file() { wait_for_file(kStopMarkerPath, nullptr, nullptr); }

void wait_for_file(const std::string& markerPath, const std::shared_ptr<Executor>& executor,
                   const MillisecondPause& pause) {
  const MillisecondPause wait = command_utils_internal::pauseOrSleep(pause);
  LOG_ERROR(COMPONENT, "wait for file, generate '%s' file to continue...", markerPath.c_str());
  while (access(markerPath.c_str(), F_OK) != 0) wait(MARKER_POLL_MS);
  const std::string command = "rm " + shellWord(markerPath);
  const CmdResult result = command_utils_internal::executorOrNew(executor)->executeCmd(command, 1, 0, true, true);
  // A failed removal is only logged. The marker then stays, so the next wait_for_file on the same
  // path returns at once.
  if (result.code != 0) LOG_ERROR(COMPONENT, "cannot rm tmp file");
}
