// The administrator, FileVault and boot-seal checks and the debugging pause,
// against scripted command outputs.
#include "mac-utils/command-utils/system-checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kit/test-hooks.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted-executor.h"
#include "tests/support/temp-dir.h"

namespace {

// Commands the checks are scripted to run, with the root path in single quotes.
const std::string FDESETUP = "/usr/bin/fdesetup list";
const std::string INFO_ROOT = "diskutil info -plist '/'";

// Builds the dseditgroup command from a user name that the caller has already quoted, as the code
// under test should quote it.
std::string checkMember(const std::string& quotedUser) {
  return "/usr/sbin/dseditgroup -q -o checkmember -m " + quotedUser + " admin";
}

class SystemCheckTest : public ::testing::Test {
 protected:
  // Every expected command must have run by the end of the test.
  void TearDown() override { EXPECT_TRUE(executor->consumed()) << "commands never run:\n" << executor->pending(); }

  // Every call ran once, without time-out, logged and compact.
  void expectPlainRuns() const {
    for (const auto& call : executor->calls()) {
      EXPECT_EQ(call.tries, 1) << call.command;
      EXPECT_EQ(call.timeoutSeconds, 0) << call.command;
      EXPECT_TRUE(call.log) << call.command;
      EXPECT_TRUE(call.compact) << call.command;
    }
  }

  std::shared_ptr<ScriptedExecutor> executor = std::make_shared<ScriptedExecutor>();
  kit::testing::LogCapture logs;
};

using AdminUserTest = SystemCheckTest;

TEST_F(AdminUserTest, ExitCodesMapToResults) {
  struct Case {
    int code;
    std::string output;
    int result;
    const char* line;  // expected error line, or null for none
  };
  // Exit code 0 means admin, 64 no such user and 67 not in the group. Any other code, including
  // -1, is unknown and logs the output.
  const Case cases[] = {
      {0, "", ADMIN_USER_YES, nullptr},
      {64, "", ADMIN_USER_NO_SUCH_USER, "User (alice) is not existed"},
      {67, "", ADMIN_USER_NOT_IN_GROUP, "User (alice) is not in admin group"},
      {1, "Group not found.", ADMIN_USER_UNKNOWN, "Unrecognized output: Group not found."},
      {-1, "", ADMIN_USER_UNKNOWN, "Unrecognized output: "},
  };
  for (const Case& c : cases) {
    executor->expect(checkMember("'alice'"), c.code, c.output);
    kit::testing::LogCapture caseLogs;
    EXPECT_EQ(checkAdminUser("alice", executor), c.result) << c.code;
    if (c.line) {
      EXPECT_TRUE(caseLogs.contains(c.line)) << c.code;
      // Each failing case also logs the whole command with its exit code and output.
      EXPECT_TRUE(caseLogs.contains("'" + checkMember("'alice'") + "' failed with " + std::to_string(c.code) +
                                    ", detail '" + c.output + "'"))
          << c.code;
    } else {
      // Success logs nothing at all.
      EXPECT_TRUE(caseLogs.lines().empty());
    }
  }
  expectPlainRuns();
}

TEST_F(AdminUserTest, UserNameIsOneShellWordWhateverItHolds) {
  // Every character of the name stays literal: the quote closes nothing, the
  // ";" and "$(...)" never reach a shell as syntax.
  executor->expect(checkMember("'bob'\\''; touch /tmp/owned; echo '\\'''"), 67)
      .expect(checkMember("'$(id -u) x'"), 64)
      .expect(checkMember("''"), 64);
  EXPECT_EQ(checkAdminUser("bob'; touch /tmp/owned; echo '", executor), ADMIN_USER_NOT_IN_GROUP);
  EXPECT_EQ(checkAdminUser("$(id -u) x", executor), ADMIN_USER_NO_SUCH_USER);
  EXPECT_EQ(checkAdminUser("", executor), ADMIN_USER_NO_SUCH_USER);
}

// Records the command instead of running it.
class CapturingExecutor : public Executor {
 public:
  // Ignores the retry, timeout and flag arguments and always reports exit 0 with empty output, so
  // checkAdminUser answers yes.
  CmdResult executeCmd(const std::string& command, int, int, bool, bool) override {
    last = command;
    return CmdResult{0, "", ""};
  }
  std::string last;
};

TEST(AdminUserShellTest, NameReachesTheToolAsOneUnchangedArgument) {
  // The command text as built, run by a real shell with printf in place of
  // dseditgroup, must show every argument as it was meant.
  const std::string user = "bob'; echo owned; ' $(x) `y` \"q\" \\ *";
  auto capture = std::make_shared<CapturingExecutor>();
  EXPECT_EQ(checkAdminUser(user, capture), ADMIN_USER_YES);
  const std::string tool = "/usr/sbin/dseditgroup";
  // The command must begin with the tool path. Only the arguments after it are replayed.
  ASSERT_EQ(capture->last.rfind(tool, 0), 0u) << capture->last;
  // printf '%s|' prints each argument followed by |. Any splitting or expansion by the shell would
  // show up as extra or changed fields.
  const std::string printing = "printf '%s|'" + capture->last.substr(tool.size());
  Executor shell;
  const CmdResult printed = shell.executeCmd(printing, 1, 10, false);
  EXPECT_EQ(printed.code, 0);
  EXPECT_EQ(printed.output, "-q|-o|checkmember|-m|" + user + "|admin|");
}

using FileVaultTest = SystemCheckTest;

TEST_F(FileVaultTest, UserMatchesOnlyTheTextBeforeTheFirstComma) {
  struct Case {
    std::string user;
    std::string output;
    bool found;
  };
  // Each output line is split at its first comma, and the user matches only when the text before
  // it equals the name exactly, case included. For example, "alice,x,y" matches alice but not
  // "alice,x", and an empty name matches a line starting with a comma.
  const Case cases[] = {
      {"alice", "alice,1234-ABCD\n", true},
      {"alice", "alicex,1234\nAlice,1234\n", false},
      {"alice", "bob,1\nalice,1234-ABCD", true},
      {"alice", "alice\n,alice\n", false},         // lines without the name before a comma
      {"alice", "alice,x,y\n", true},              // only the first comma counts
      {"alice,x", "alice,x,y\n", false},
      {"", ",1234\n", true},
      {"alice", "", false},
      {"admin", readFixture("command-utils/fdesetup-list.txt"), true},
      {"bob", readFixture("command-utils/fdesetup-list.txt"), true},
      {"carol", readFixture("command-utils/fdesetup-list.txt"), false},
  };
  for (const Case& c : cases) {
    executor->expect(FDESETUP, 0, c.output);
    EXPECT_EQ(checkFileVault(c.user, executor), c.found) << c.user << " in " << c.output;
  }
  // Each examined line is logged, and so is a match.
  EXPECT_TRUE(logs.contains("line: alice,1234-ABCD"));
  EXPECT_TRUE(logs.contains("Login user (alice) is in file vault user list"));
  expectPlainRuns();
}

TEST_F(FileVaultTest, FailingCommandAnswersFalse) {
  // A non-zero exit answers false even when the output holds the name. The logged detail is the
  // output, not the error text.
  executor->expect(FDESETUP, 1, "alice,1234-ABCD\n", "Error: This command requires root.");
  EXPECT_FALSE(checkFileVault("alice", executor));
  EXPECT_TRUE(logs.contains("'/usr/bin/fdesetup list' failed with 1, detail 'alice,1234-ABCD\n'"));
}

using BootSnapshotTest = SystemCheckTest;

TEST_F(BootSnapshotTest, SealStateOfTheBootSnapshot) {
  const std::string sealed = readFixture("command-utils/info-root-sealed.plist");
  auto withSeal = [&sealed](const std::string& state) {
    std::string text = sealed;
    const std::string from = "<string>Yes</string>";
    // Replaces the first "Yes" string in the fixture, which these cases rely on being the seal
    // value.
    text.replace(text.find(from), from.size(), "<string>" + state + "</string>");
    return text;
  };
  std::string notSnapshot = sealed;
  // Replaces the first <true/>, seven characters, with <false/>. The case relies on that being the
  // snapshot flag.
  notSnapshot.replace(notSnapshot.find("<true/>"), 7, "<false/>");

  struct Case {
    const char* what;
    int code;
    std::string output;
    int result;
    const char* line;
  };
  // Returns 1 only when the root is an APFS snapshot and the seal reads exactly Broken. Other seal
  // values give 0. A failing diskutil, text that is no property list, or a false or missing
  // snapshot flag give -1.
  const Case cases[] = {
      {"sealed", 0, sealed, 0, nullptr},
      {"broken", 0, withSeal("Broken"), 1, nullptr},
      {"not sealed", 0, withSeal("No"), 0, nullptr},
      {"broken, other case", 0, withSeal("broken"), 0, nullptr},
      {"not a snapshot", 0, notSnapshot, -1, "expected / to be an APFS snapshot"},
      {"no snapshot key", 0, "<plist version=\"1.0\"><dict><key>Sealed</key><string>Broken</string></dict></plist>", -1,
       "expected / to be an APFS snapshot"},
      {"failing diskutil", 1, "", -1, "get disk info failed"},
      {"no property list", 0, "Could not find disk", -1, "get disk info failed"},
  };
  for (const Case& c : cases) {
    executor->expect(INFO_ROOT, c.code, c.output);
    kit::testing::LogCapture caseLogs;
    EXPECT_EQ(checkBootSnapshotBroken(executor), c.result) << c.what;
    if (c.line) {
      EXPECT_TRUE(caseLogs.contains(c.line)) << c.what;
    }
  }
}

class WaitForFileTest : public SystemCheckTest {
 protected:
  TempDir dir{"system-checks-test"};
};

TEST_F(WaitForFileTest, PollsEveryHalfSecondUntilTheMarkerAppears) {
  const std::string marker = dir / "stop";
  std::vector<int> pauses;
  MillisecondPause pause = [&](int ms) {
    pauses.push_back(ms);
    // The marker appears during the third pause, so the wait polls three times at 500 ms and then
    // removes the marker.
    if (pauses.size() == 3) std::ofstream(marker).put('x');
  };
  // A path without spaces reaches rm unquoted. The path with a space below is single-quoted.
  executor->expect("rm " + marker, 0);
  wait_for_file(marker, executor, pause);
  EXPECT_EQ(pauses, std::vector<int>(3, 500));
  EXPECT_TRUE(logs.contains("wait for file, generate '" + marker + "' file to continue..."));
  EXPECT_FALSE(logs.contains("cannot rm tmp file"));
  expectPlainRuns();
}

TEST_F(WaitForFileTest, ExistingMarkerNeedsNoPauseAndFailedRemovalIsLogged) {
  const std::string marker = dir / "my stop";
  std::ofstream(marker).put('x');
  int pauses = 0;
  executor->expect("rm '" + marker + "'", 1, "", "rm: cannot remove");
  // An existing marker ends the wait before any pause. A failed rm is only logged.
  wait_for_file(marker, executor, [&pauses](int) { ++pauses; });
  EXPECT_EQ(pauses, 0);
  EXPECT_TRUE(logs.contains("cannot rm tmp file"));
}

TEST(WaitForFileDefaultsTest, MarkerIsTheFixedStopFile) { EXPECT_STREQ(kStopMarkerPath, "/tmp/stop"); }

}  // namespace
