// The unified-log reader and the loop that follows a command's output.
#include "mac-utils/log-cmd-runner/log-cmd-runner.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "executor/executor.h"
#include "mac-utils/log-cmd-runner/followed-command.h"
#include "tests/client/lib/mac-utils/asr-cmd-runner/fake-tools.h"
#include "tests/support/wait.h"

namespace {

TEST(LogCmdRunnerLines, WholeLinesMatchedOnce) {
  LogCmdRunner runner;
  runner.setPatternCheck("num=(\\d*)!");
  runner.addLogStr("num=1");
  runner.addLogStr("2!\nnum=!\nother\nnum=7!");  // the last line has no newline yet
  EXPECT_EQ(runner.getFoundResults(), (std::vector<std::string>{"12", ""}));
}

TEST(LogCmdRunnerLines, EmptyOrBrokenPatternCollectsNothing) {
  for (const char* pattern : {"", "(unclosed"}) {
    LogCmdRunner runner;
    runner.setPatternCheck(pattern);
    runner.addLogStr("anything\n(unclosed\n");
    EXPECT_TRUE(runner.getFoundResults().empty());
  }
}

class LogCmdRunnerRun : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv("FAKE_LOG_RAN"); }
  asrtest::FakeTools tools_;
};

TEST_F(LogCmdRunnerRun, ExitStatusAndResultsOfTheRun) {
  ::setenv("FAKE_LOG_OUTPUT", tools_.file("out", "disk1 ek 5 x paddr\nnoise\ndisk2 ek 6 paddr").c_str(), 1);
  LogCmdRunner runner;
  runner.setPatternCheck(".*ek\\D*(\\d+)\\D*paddr.*");
  EXPECT_EQ(runner.executeLogCmd(100, 165), 0);
  // The filter (grep) drops "noise" and ends the last line.
  EXPECT_EQ(runner.getFoundResults(), (std::vector<std::string>{"5", "6"}));
}

TEST_F(LogCmdRunnerRun, AbortBeforeTheCallKeepsTheLastResults) {
  ::setenv("FAKE_LOG_OUTPUT", tools_.file("out", "disk ek 5 paddr\n").c_str(), 1);
  LogCmdRunner runner;
  runner.setPatternCheck(".*ek\\D*(\\d+)\\D*paddr.*");
  ASSERT_EQ(runner.executeLogCmd(1, 2), 0);
  runner.getExecutor()->setAbort(true);
  EXPECT_EQ(runner.executeLogCmd(1, 2), -1);
  EXPECT_EQ(runner.getFoundResults(), std::vector<std::string>{"5"});
}

// An executor whose child's output stream cannot be read: every read fails.
class UnreadableOutputExecutor : public Executor {
 public:
  std::pair<FILE*, FILE*> popen2(const std::string& command, const std::string& mode, int& pid) override {
    auto streams = Executor::popen2(command, mode, pid);
    started = pid;
    if (streams.first != nullptr) {
      std::fclose(streams.first);
      streams.first = std::fopen("/", "r");  // a folder: read fails with EISDIR
    }
    return streams;
  }
  int started = -1;
};

TEST(FollowedCommand, ReadFailureStopsAndReapsTheChild) {
  UnreadableOutputExecutor executor;
  FollowedCommandHooks hooks;
  // A child that was not stopped would outlast the test's limit.
  EXPECT_EQ(runFollowedCommand(executor, "sleep 21600", hooks), -1);
  ASSERT_GT(executor.started, 0);
  // Neither the child nor its group is left: no process and no zombie.
  EXPECT_EQ(::kill(executor.started, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  // A grandchild the shell forked was killed with the group but is reaped by
  // init, not by us: it may stand as a zombie for a moment.
  EXPECT_TRUE(corvessa::testing::eventually([&] { return ::kill(-executor.started, 0) == -1; }));
}

TEST(FollowedCommand, OutputAndErrorReachTheirHooks) {
  Executor executor;
  std::string out;
  std::string err;
  FollowedCommandHooks hooks;
  hooks.onOutput = [&](const std::string& piece) { out += piece; };
  hooks.onError = [&](const std::string& piece) { err += piece; };
  EXPECT_EQ(runFollowedCommand(executor, "echo hi; echo oops >&2; exit 3", hooks), 3);
  EXPECT_EQ(out, "hi\n");
  EXPECT_EQ(err, "oops\n");
}

}  // namespace
