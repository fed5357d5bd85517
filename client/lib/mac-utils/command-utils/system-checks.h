// Checks of the Mac's users and boot volume, and a debugging pause. Free
// functions without state; any thread may call them. Each runs its command to
// the end (no time-out), blocking the calling thread.
#pragma once

#include <memory>
#include <string>

#include "executor/executor.h"
#include "mac-utils/command-utils/command-utils-seams.h"

// Results of checkAdminUser.
constexpr int ADMIN_USER_YES = 0;
constexpr int ADMIN_USER_UNKNOWN = -1;      // the check failed or answered otherwise
constexpr int ADMIN_USER_NO_SUCH_USER = -2;
constexpr int ADMIN_USER_NOT_IN_GROUP = -3;

// Asks dseditgroup whether `user` is a member of the group admin. The name
// reaches dseditgroup as one argument whatever characters it holds. Returns
// ADMIN_USER_YES, ADMIN_USER_NO_SUCH_USER (exit code 64),
// ADMIN_USER_NOT_IN_GROUP (exit code 67) or ADMIN_USER_UNKNOWN; every answer
// but the first is logged.
int checkAdminUser(const std::string& user);
// As above, running the command through `executor` (a new one when null).
int checkAdminUser(const std::string& user, const std::shared_ptr<Executor>& executor);

// True when "fdesetup list" names `user` (exactly, case included) before the
// first comma of one of its lines. False when it does not, or when the
// command fails (logged).
bool checkFileVault(const std::string& user);
// As above, running the command through `executor` (a new one when null).
bool checkFileVault(const std::string& user, const std::shared_ptr<Executor>& executor);

// Whether the seal of the boot snapshot is broken, from the disk information
// of "/": 1 when its "Sealed" state is "Broken", 0 when it is any other, -1
// (logged) when the information cannot be read or "/" is not an APFS snapshot.
int checkBootSnapshotBroken();
// As above, running the command through `executor` (a new one when null).
int checkBootSnapshotBroken(const std::shared_ptr<Executor>& executor);

// The marker file whose creation ends wait_for_file.
constexpr const char* kStopMarkerPath = "/tmp/stop";

// Debugging pause: waits, without limit, until kStopMarkerPath exists (tested
// every 500 ms), then removes it with "rm".
void wait_for_file();
// As above for the marker `markerPath`, running "rm" through `executor` (a new
// one when null) and waiting through `pause` (sleep when empty).
void wait_for_file(const std::string& markerPath, const std::shared_ptr<Executor>& executor,
                   const MillisecondPause& pause);
