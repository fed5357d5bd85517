// Runs real /bin/sh children through Executor and checks tries, pauses,
// time-outs, the abort flag, the process-group kill and that nothing is left
// running or unreaped afterwards.
#include <gtest/gtest.h>

#include <errno.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "executor/executor.h"
#include "kit/test-hooks.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"
#include "tests/support/wait.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

using corvessa::testing::eventually;

// The children below that must be stopped sleep this long: one that is not
// stopped outlasts the test's limit.
const std::string kSleepLongerThanAnyTest = "sleep 21600";

int readPid(const std::string& path) {
  int pid = -1;
  eventually([&] {
    const std::string text = readFileBytes(path);
    if (text.empty() || text.back() != '\n') return false;
    pid = atoi(text.c_str());
    return true;
  });
  return pid;
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Orphaned descendants of the children are re-parented to this process, so
// that the checks below can see whether any of them is still alive.
class ExecutorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ASSERT_TRUE(dir_.ok());
    expectNothingLeft();
  }

  void TearDown() override {
    expectNothingLeft();
    ASSERT_TRUE(dir_.remove());
  }

  std::string path(const std::string& name) const { return dir_ / name; }

  // Every descendant has ended: dead orphans are reaped here, and a live one
  // fails the test (a killed one may take a moment to die).
  static void expectNothingLeft() {
    EXPECT_TRUE(eventually([] {
      int status = 0;
      pid_t pid;
      while ((pid = waitpid(-1, &status, WNOHANG)) > 0) {
      }
      return pid < 0 && errno == ECHILD;
    })) << "a descendant process is still running";
  }

  // The child `pid` no longer exists, not even as a zombie of this process.
  static void expectGone(int pid) {
    ASSERT_GT(pid, 1);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
  }

  // A process that is no child of ours and was killed: it shows up here as a
  // reaped orphan, or is already gone.
  static void expectKilledOrphan(int pid) {
    ASSERT_GT(pid, 1);
    int status = 0;
    bool reaped = false;
    EXPECT_TRUE(eventually([&] {
      const pid_t got = waitpid(pid, &status, WNOHANG);
      reaped = got == pid;
      return reaped || (got < 0 && kill(pid, 0) != 0);
    })) << "process " << pid << " outlived its group's kill";
    if (reaped) {
      EXPECT_TRUE(WIFSIGNALED(status));
    }
  }

  TempDir dir_{"executor-test"};
};

TEST_F(ExecutorTest, CollectsBothStreamsAndExitCode) {
  Executor executor;
  struct Case {
    std::string command;
    int code;
    std::string output;
    std::string errorOutput;
  } cases[] = {
      {"printf 'a\\tb\\nc'; printf 'oops' >&2", 0, "a\tb\nc", "oops"},
      {"printf 'only error' >&2", 0, "", "only error"},
      {"true", 0, "", ""},
      {"echo out; echo err >&2; exit 3", 3, "out\n", "err\n"},
      {"/no/such/tool", 127, "", ""},
  };
  for (const Case& c : cases) {
    CmdResult r = executor.executeCmd(c.command, 1, 0, false);
    EXPECT_EQ(r.code, c.code) << c.command;
    EXPECT_EQ(r.output, c.output) << c.command;
    if (c.code != 127) {
      EXPECT_EQ(r.errorOutput, c.errorOutput) << c.command;
    }
  }
}

TEST_F(ExecutorTest, LargeOutputArrivesWhole) {
  Executor executor;
  // 300000 bytes on each stream at once: neither pipe may stall the other.
  CmdResult r = executor.executeCmd(
      "head -c 300000 /dev/zero | tr '\\0' a & head -c 300000 /dev/zero | tr '\\0' b >&2; wait", 1, 0, false);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, std::string(300000, 'a'));
  EXPECT_EQ(r.errorOutput, std::string(300000, 'b'));
}

TEST_F(ExecutorTest, ChildKilledBySignalIsNoSuccess) {
  Executor executor;
  CmdResult killed = executor.executeCmd("kill -KILL $$", 1, 0, false);
  EXPECT_EQ(killed.code, 128 + SIGKILL);
  CmdResult terminated = executor.executeCmd("echo partial; kill -TERM $$", 1, 0, false);
  EXPECT_EQ(terminated.code, 128 + SIGTERM);
  EXPECT_EQ(terminated.output, "partial\n");
}

TEST_F(ExecutorTest, FailingTriesPauseAfterEveryTryAndKeepTheLast) {
  Executor executor;
  kit::testing::LogCapture log;
  const std::string counter = path("runs");
  const std::string command = "echo x >> '" + counter + "'; n=$(wc -l < '" + counter +
                              "'); echo \"run $n\"; echo \"err $n\" >&2; exit 2";
  const auto start = Clock::now();
  CmdResult r = executor.executeCmd(command, 3, 0, true);
  const double elapsed = secondsSince(start);

  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.output, "run 3\n");
  EXPECT_EQ(r.errorOutput, "err 3\n");
  EXPECT_EQ(readFileBytes(counter), "x\nx\nx\n");
  // Three pauses of 500 ms, the one after the last try included.
  EXPECT_GE(elapsed, 1.45);
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string line = "' failed return 2 in '" + std::to_string(attempt) + "' try, output 'run " +
                       std::to_string(attempt + 1) + "\n', error_output 'err " + std::to_string(attempt + 1);
    EXPECT_EQ(log.count(line), 1u) << line;
  }
  EXPECT_EQ(log.count(" 1>&1' return 2 \n"), 1u);
}

TEST_F(ExecutorTest, StopsTryingAtTheFirstSuccess) {
  Executor executor;
  const std::string counter = path("runs");
  const std::string command = "echo x >> '" + counter + "'; [ $(wc -l < '" + counter + "') -ge 2 ] && echo ok";
  const auto start = Clock::now();
  CmdResult r = executor.executeCmd(command, 5, 0, false);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "ok\n");
  EXPECT_EQ(readFileBytes(counter), "x\nx\n");
  EXPECT_GE(secondsSince(start), 0.45);  // one pause, after the first try
}

TEST_F(ExecutorTest, NoTriesStartNothing) {
  Executor executor;
  kit::testing::LogCapture log;
  const std::string marker = path("started");
  for (int tries : {0, -1}) {
    CmdResult r = executor.executeCmd("touch '" + marker + "'", tries, 0, true);
    EXPECT_EQ(r.code, -1);
    EXPECT_TRUE(r.output.empty());
  }
  EXPECT_FALSE(fileExists(marker));
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.count(".-run command '"), 2u);
  EXPECT_EQ(log.count("' return -1 \n"), 2u);
}

TEST_F(ExecutorTest, TimeOutKillsTheWholeGroupAndEndsTheRun) {
  Executor executor;
  kit::testing::LogCapture log;
  // The shell and its background grandchild both ignore SIGTERM.
  const std::string command = "trap '' TERM; " + kSleepLongerThanAnyTest + " & echo $! > '" + path("grandchild") +
                              "'; echo $$ > '" + path("leader") + "'; echo started; while :; do sleep 1; done";
  const auto start = Clock::now();
  CmdResult r = executor.executeCmd(command, 3, 1, true);
  const double elapsed = secondsSince(start);

  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.output, "started\n");
  // Whole seconds above one: stopped in the third second, with no second try.
  EXPECT_GE(elapsed, 1.9);
  EXPECT_EQ(log.count(" 1>&1', timeout 1"), 1u);
  EXPECT_EQ(log.count("terminateProccess of process group"), 1u);
  EXPECT_EQ(log.count("failed return"), 0u);
  expectGone(readPid(path("leader")));
  expectKilledOrphan(readPid(path("grandchild")));
}

TEST_F(ExecutorTest, BackgroundDescendantHoldsTheStreamOpen) {
  Executor executor;
  // With no time-out the try lasts until the descendant closes standard output.
  const auto start = Clock::now();
  CmdResult r = executor.executeCmd("(sleep 1; echo late) & echo early", 1, 0, false);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "early\nlate\n");
  EXPECT_GE(secondsSince(start), 0.9);

  // With one, the descendant is stopped with the group although the shell
  // itself has long ended.
  CmdResult stopped =
      executor.executeCmd(kSleepLongerThanAnyTest + " & echo $! > '" + path("descendant") + "'; echo early", 1, 1, false);
  EXPECT_EQ(stopped.code, -1);
  EXPECT_EQ(stopped.output, "early\n");
  expectKilledOrphan(readPid(path("descendant")));
}

TEST_F(ExecutorTest, ShellThatClosesItsStreamsStaysBoundByTheTimeOut) {
  Executor executor;
  kit::testing::LogCapture log;
  // The output ends at once, but the shell itself goes on running.
  const std::string command = "echo $$ > '" + path("leader") + "'; exec >/dev/null 2>&1; " + kSleepLongerThanAnyTest;
  CmdResult r = executor.executeCmd(command, 3, 1, true);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(log.count(" 1>&1', timeout 1"), 1u);
  EXPECT_EQ(log.count("failed return"), 0u);
  expectGone(readPid(path("leader")));
}

TEST_F(ExecutorTest, AbortRaisedBeforeStartsNothing) {
  Executor executor;
  kit::testing::LogCapture log;
  executor.setAbort(true);
  EXPECT_TRUE(executor.isAbort());
  const std::string marker = path("started");
  CmdResult r = executor.executeCmd("touch '" + marker + "'", 3, 0, true);
  EXPECT_EQ(r.code, -1);
  EXPECT_TRUE(r.output.empty() && r.errorOutput.empty());
  EXPECT_FALSE(fileExists(marker));
  EXPECT_EQ(log.count("is abort, stop it"), 1u);

  executor.init();
  EXPECT_FALSE(executor.isAbort());
  EXPECT_EQ(executor.executeCmd("touch '" + marker + "'", 1, 0, false).code, 0);
  EXPECT_TRUE(fileExists(marker));
}

TEST_F(ExecutorTest, AbortFromAnotherThreadStopsRunningCommands) {
  Executor executor;
  kit::testing::LogCapture log;
  const std::string command =
      "trap '' TERM; echo started; echo $$ >> '" + path("leaders") + "'; " + kSleepLongerThanAnyTest;
  CmdResult results[2];
  std::thread runners[2];
  for (int i = 0; i < 2; ++i) runners[i] = std::thread([&, i] { results[i] = executor.executeCmd(command, 3, 0); });
  // Raised once both children have started.
  EXPECT_TRUE(eventually([&] {
    const std::string leaders = readFileBytes(path("leaders"));
    return std::count(leaders.begin(), leaders.end(), '\n') == 2;
  }));
  executor.setAbort(true);
  for (auto& runner : runners) runner.join();
  for (const CmdResult& r : results) {
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.output, "started\n");
  }
  EXPECT_EQ(log.count(" 1>&1', timeout 0"), 2u);
  std::istringstream leaders(readFileBytes(path("leaders")));
  int pid = 0;
  while (leaders >> pid) expectGone(pid);
}

// Raises the abort flag as soon as the child has written its first line, before
// the executor has read anything from it.
class AbortOnceWritten : public Executor {
 public:
  explicit AbortOnceWritten(std::string marker) : marker_(std::move(marker)) {}
  std::pair<FILE*, FILE*> popen2(const std::string& command, const std::string& mode, int& pid) override {
    std::pair<FILE*, FILE*> streams = Executor::popen2(command, mode, pid);
    readPid(marker_);
    setAbort(true);
    return streams;
  }

 private:
  std::string marker_;
};

TEST_F(ExecutorTest, AbortKeepsWhatTheChildWroteBeforeIt) {
  AbortOnceWritten executor(path("leader"));
  const std::string command =
      "echo started; echo failing >&2; echo $$ > '" + path("leader") + "'; " + kSleepLongerThanAnyTest;
  CmdResult r = executor.executeCmd(command, 3, 0, false);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.output, "started\n");
  EXPECT_EQ(r.errorOutput, "failing\n");
  expectGone(readPid(path("leader")));
}

TEST_F(ExecutorTest, LogRoutingAndCompactOutput) {
  Executor executor;
  struct Case {
    std::string command;
    std::string tag;
  } cases[] = {
      {": -plist", "cmd_runner"},
      {": -plist CRawDiskImage", "DEFAULT"},
      {": kextstat", "cmd_runner"},
      {": kextstat CRawDiskImage", "cmd_runner"},
      {": list", "DEFAULT"},
  };
  for (const Case& c : cases) {
    kit::testing::LogCapture log;
    executor.executeCmd(c.command, 1, 0, true);
    int found = 0;
    for (const auto& line : log.lines()) {
      if (line.text.find(".-command output") == std::string::npos) continue;
      ++found;
      EXPECT_EQ(line.tag, c.tag) << c.command;
    }
    EXPECT_EQ(found, 1) << c.command;
  }

  kit::testing::LogCapture log;
  CmdResult r = executor.executeCmd("printf 'a\\tb\\nc\\td\\n'", 1, 0, true, true);
  EXPECT_EQ(r.output, "a\tb\nc\td\n");
  EXPECT_TRUE(log.contains(".-command output 'abcd', error_output ''"));
}

TEST_F(ExecutorTest, Popen2WritesToTheChildsInput) {
  Executor executor;
  int pid = -1;
  const std::string file = path("written");
  auto streams = executor.popen2("cat > '" + file + "'", "w", pid);
  ASSERT_NE(streams.first, nullptr);
  EXPECT_EQ(streams.second, nullptr);
  fputs("hello\n", streams.first);
  fclose(streams.first);
  EXPECT_EQ(executor.getProcessResult(pid), 0);
  EXPECT_EQ(readFileBytes(file), "hello\n");
  expectGone(pid);
}

TEST_F(ExecutorTest, TerminateRefusesGroupsThatAreNotAChild) {
  Executor executor;
  kit::testing::LogCapture log;
  // Group 0 is this test's own group; a kill of it would end the test.
  executor.terminateProccess(0);
  executor.terminateProccess(1);
  EXPECT_EQ(log.count("failed to kill SIGTERM"), 2u);
  EXPECT_EQ(executor.getProcessResult(999999999), -1);
}

// A scripted executor whose child cannot be started.
class NoStreamExecutor : public Executor {
 public:
  std::pair<FILE*, FILE*> popen2(const std::string&, const std::string&, int& pid) override {
    ++calls;
    pid = -1;
    return {nullptr, nullptr};
  }
  int calls = 0;
};

TEST_F(ExecutorTest, MissingStreamEndsTheRun) {
  NoStreamExecutor executor;
  kit::testing::LogCapture log;
  CmdResult r = executor.executeCmd("true", 5, 0, true);
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(executor.calls, 1);
  EXPECT_TRUE(log.contains("failed to execute cmd"));
}

}  // namespace
