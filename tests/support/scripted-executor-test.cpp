// The scripted executor that unit tests run commands through.
#include "tests/support/scripted-executor.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/fixtures.h"

namespace {

// One expect plus two repeats makes three waiting steps. Each call's tries, time-out, log and
// compact values are recorded as passed.
TEST(ScriptedExecutorTest, RepliesInOrderAndRecordsEveryCall) {
  ScriptedExecutor executor;
  executor.expect("first", 0, "out", "err").expectRepeated(2, "second", 3);
  EXPECT_EQ(executor.remaining(), 3u);

  CmdResult one = executor.executeCmd("first", 5, 30, false, true);
  EXPECT_EQ(one.code, 0);
  EXPECT_EQ(one.output, "out");
  EXPECT_EQ(one.errorOutput, "err");
  EXPECT_EQ(executor.executeCmd("second", 1, 0).code, 3);
  EXPECT_FALSE(executor.consumed());
  // Only the second repeat is still waiting at this point.
  EXPECT_EQ(executor.pending(), "second\n");
  EXPECT_EQ(executor.executeCmd("second", 1, 0).code, 3);
  EXPECT_TRUE(executor.consumed());

  const auto calls = executor.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].command, "first");
  EXPECT_EQ(calls[0].tries, 5);
  EXPECT_EQ(calls[0].timeoutSeconds, 30);
  EXPECT_FALSE(calls[0].log);
  EXPECT_TRUE(calls[0].compact);
  // The second call used the defaults, which are log on and compact off.
  EXPECT_TRUE(calls[1].log);
  EXPECT_FALSE(calls[1].compact);
  EXPECT_EQ(executor.commands(), (std::vector<std::string>{"first", "second", "second"}));
}

TEST(ScriptedExecutorTest, UnexpectedCommandsFailWithoutAdvancing) {
  ScriptedExecutor executor;
  executor.expect("wanted", 0, "yes");
  CmdResult result;
  // A mismatch is still recorded and answered with code -1 and empty output, and the expected step
  // stays at the front.
  EXPECT_NONFATAL_FAILURE(result = executor.executeCmd("other", 1, 0), "unexpected command 'other', expected 'wanted'");
  EXPECT_EQ(result.code, -1);
  EXPECT_TRUE(result.output.empty());
  EXPECT_EQ(executor.remaining(), 1u);
  EXPECT_EQ(executor.executeCmd("wanted", 1, 0).output, "yes");
  // Once the script is used up, any further call fails, and it is still recorded: 3 calls in all.
  EXPECT_NONFATAL_FAILURE(executor.executeCmd("more", 1, 0), "the script is used up");
  EXPECT_EQ(executor.calls().size(), 3u);
}

TEST(ScriptedExecutorTest, ProcessCallsAreNotScripted) {
  ScriptedExecutor executor;
  int pid = 0;
  EXPECT_NONFATAL_FAILURE(executor.popen2("ls", "r", pid), "does not start processes");
  // popen2 reports the failure and still sets pid to -1 and returns null streams.
  EXPECT_EQ(pid, -1);
  EXPECT_NONFATAL_FAILURE(executor.terminateProccess(12), "no process");
  EXPECT_NONFATAL_FAILURE(executor.getProcessResult(12), "no process");
}

TEST(ScriptedExecutorTest, ActionsRunAfterTheirStep) {
  ScriptedExecutor executor;
  // then attaches to "stop", the step appended just before it, so its action runs as soon as
  // "stop" has been answered.
  executor.expect("stop").then([&executor] { executor.setAbort(true); }).expect("after");
  EXPECT_FALSE(executor.isAbort());
  executor.executeCmd("stop", 1, 0);
  EXPECT_TRUE(executor.isAbort());
  // The abort flag is the caller's business: the script still answers.
  EXPECT_EQ(executor.executeCmd("after", 1, 0).code, 0);
}

TEST(ScriptedExecutorTest, SiblingsShareTheScriptButNotTheAbortFlag) {
  auto executor = std::make_shared<ScriptedExecutor>();
  executor->expect("one").expect("two");
  // The sibling shares the script and the call list but keeps its own abort flag, so calls from
  // both are consumed in one order and logged together.
  auto sibling = executor->sibling();
  executor->setAbort(true);
  EXPECT_FALSE(sibling->isAbort());
  sibling->executeCmd("one", 1, 0);
  executor->executeCmd("two", 1, 0);
  EXPECT_TRUE(executor->consumed());
  EXPECT_EQ(sibling->commands(), (std::vector<std::string>{"one", "two"}));
}

TEST(FixturesTest, ReadsAFixtureAndReportsAMissingOne) {
  EXPECT_NE(readFixture("diskutil/mount-table.txt").find("/dev/disk3s5 on /System/Volumes/Data"), std::string::npos);
  std::string text = "kept";
  // The missing fixture overwrites "kept" with empty text, as well as raising the failure.
  EXPECT_NONFATAL_FAILURE(text = readFixture("diskutil/no-such-file"), "cannot read fixture");
  EXPECT_EQ(text, "");
}

}  // namespace
