// The asr runner: progress from puppetstring lines, the group's records, the
// classes of a failed run, and the abort.
#include "mac-utils/asr-cmd-runner/asr-cmd-runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/client/lib/mac-utils/asr-cmd-runner/fake-tools.h"

namespace {

// Builds an APFS volume whose identifier and alias come from the uuid, so volume("a", 1) gets
// identifier "disk9sa" and alias "Vol a"; the tests vary only uuid and role.
APFSVolume volume(const std::string& uuid, int role) {
  APFSVolume v;
  v.uuid = uuid;
  v.role = role;
  v.identifier = "disk9s" + uuid;
  v.alias_name = "Vol " + uuid;
  return v;
}

// Builds a volume group; an empty snapshot id stands for a run without a snapshot, while the
// "com.apple.os.update-" ids used below change which records count and what the runner treats as
// success.
APFSVolumeGroup group(const std::string& snapshot, std::vector<APFSVolume> volumes) {
  APFSVolumeGroup g;
  g.snapshot_id = snapshot;
  g.apfs_volumes = std::move(volumes);
  return g;
}

// Collects each record's progress in the order getVolumeData returns them, so a comparison checks
// the records' order as well as their values.
std::vector<double> progressOf(ASRCmdRunner& runner) {
  std::vector<double> progress;
  for (const VolumeData& v : runner.getVolumeData()) progress.push_back(v.progress);
  return progress;
}

// With an update snapshot the role-1 volume "s" is listed second yet comes back first, and its
// progress starts at -1, marking it as left out of progress until a run starts.
TEST(ASRGroupRecords, SystemFirstAndUpdateSnapshotLeftOut) {
  ASRCmdRunner runner(group("com.apple.os.update-ABC", {volume("d", 64), volume("s", 1), volume("p", 16)}));
  const std::vector<VolumeData> records = runner.getVolumeData();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].uuid, "s");
  EXPECT_EQ(records[0].progress, -1);
  EXPECT_EQ(records[1].uuid, "d");
  // The dump carries the same -1, so the left-out record is visible in the serialized state too.
  EXPECT_NE(runner.dump().find("\"progress\":-1"), std::string::npos);
  // Once a run starts the System volume counts again: three PSTP reach status 3.
  runner.clearProgress();
  // clearProgress resets every record, the -1 one included, to 0, which is why all three records
  // then need a PSTP.
  EXPECT_EQ(progressOf(runner), (std::vector<double>{0, 0, 0}));
  runner.addLogAndUpdateProgress("PSTP\nPSTP\n");
  EXPECT_EQ(runner.getStatus(), kASRInitial);  // two of three
  runner.addLogAndUpdateProgress("PSTP\n");
  EXPECT_EQ(runner.getStatus(), kASRAllDone);
}

// Without a role-1 volume the records keep the listed order, and two PSTP lines are enough to
// finish.
TEST(ASRGroupRecords, GroupWithoutSystemVolumeGetsEveryRecord) {
  ASRCmdRunner runner(group("", {volume("d", 64), volume("p", 16)}));
  const std::vector<VolumeData> records = runner.getVolumeData();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].uuid, "d");
  EXPECT_EQ(records[1].uuid, "p");
  runner.addLogAndUpdateProgress("PSTP\nPSTP\n");
  EXPECT_EQ(runner.getStatus(), kASRAllDone);
}

// Output pieces in, progress and status out.
TEST(ASRProgress, PuppetstringLines) {
  // Each case feeds its pieces in order to a fresh two-volume runner; progress lists the first
  // record's value, then the second's, and done counts the volumes a PSTP closed.
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<double> progress;
    ASRStatus status;
    int done;
  };
  // Trace of "PSTP moves to the next volume": PINF 50 sets the first record to 50, PSTP raises it
  // to 100 and moves on, then PINF 20 lands on the second record, giving {100, 20} and done 1. A
  // piece without a newline stays buffered, so the 66 of "cut line" is never applied.
  const std::vector<Case> cases = {
      {"tags in order", {"XSTA\tstart\n", "PSTT\t0\n", "PINF\t42 percent\n"}, {42, 0}, kASRTransferring, 0},
      {"line split over pieces", {"PINF\t3", "7 x\n"}, {37, 0}, kASRInitial, 0},
      {"cut line not parsed yet", {"PINF\t55 x\n", "PINF\t66"}, {55, 0}, kASRInitial, 0},
      {"PINF without a number", {"PINF\t12 x\n", "PINF\tnope\n"}, {12, 0}, kASRInitial, 0},
      {"XSTA after PSTT changes nothing", {"PSTT\nXSTA\n"}, {0, 0}, kASRTransferring, 0},
      {"PSTP moves to the next volume", {"PINF\t50 x\nPSTP\nPINF\t20 x\n"}, {100, 20}, kASRInitial, 1},
      {"all volumes done", {"PSTT\nPSTP\nPSTP\n"}, {100, 100}, kASRAllDone, 2},
      {"lines past the last record ignored", {"PSTP\nPSTP\nPINF\t9 x\nPSTP\n"}, {100, 100}, kASRAllDone, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new runner per case keeps buffered partial lines and counts from leaking between cases.
    ASRCmdRunner runner(group("", {volume("a", 1), volume("b", 64)}));
    runner.clearProgress();
    for (const std::string& piece : c.pieces) runner.addLogAndUpdateProgress(piece);
    EXPECT_EQ(progressOf(runner), c.progress);
    EXPECT_EQ(runner.getStatus(), c.status);
    EXPECT_EQ(runner.getDoneVolumeCount(), c.done);
  }
}

// The parsed 30 replaces "a"'s 10 because it is larger, while "b" keeps 5 because the runner's
// value for it is not larger.
TEST(ASRProgress, UploadProgressTakesOnlyLargerValuesAndNeedsEveryUuid) {
  ASRCmdRunner runner(group("", {volume("a", 1), volume("b", 64)}));
  runner.addLogAndUpdateProgress("PINF\t30 x\n");
  std::unordered_map<std::string, VolumeData> map;
  map["a"].progress = 10;
  map["b"].progress = 5;
  EXPECT_TRUE(runner.updateUploadProgress(map));
  EXPECT_EQ(map["a"].progress, 30);
  EXPECT_EQ(map["b"].progress, 5);
  // Nothing grew on the second call, so it returns false; a map lacking a record's uuid makes the
  // call throw.
  EXPECT_FALSE(runner.updateUploadProgress(map));
  map.erase("b");
  EXPECT_THROW(runner.updateUploadProgress(map), std::out_of_range);
}

class ASRRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every FAKE_ variable is cleared so one test's script cannot reach the next; FAKE_LOG_RAN
    // then names the marker file the fake log tool appends to.
    for (const char* name : {"FAKE_ASR_OUTPUT", "FAKE_ASR_EXIT", "FAKE_ASR_SLEEP", "FAKE_LOG_OUTPUT", "FAKE_LOG_RAN"})
      ::unsetenv(name);
    ::setenv("FAKE_LOG_RAN", tools_.path("log-ran").c_str(), 1);
  }
  void script(const std::string& output, int exitCode) {
    ::setenv("FAKE_ASR_OUTPUT", tools_.file("asr-out", output).c_str(), 1);
    ::setenv("FAKE_ASR_EXIT", std::to_string(exitCode).c_str(), 1);
  }
  // The marker file exists only if the fake log tool ran at least once during the test.
  bool logRan() { return std::ifstream(tools_.path("log-ran")).good(); }

  asrtest::FakeTools tools_;
};

TEST_F(ASRRunTest, SuccessfulRunEndsWithEveryVolumeDone) {
  script("XSTA\nPSTT\nPINF\t50 x\nPSTP\n", 0);
  ASRCmdRunner runner(volume("a", 1));
  // With an empty snapshot argument the dump reports m_is_first_backup as true.
  const ASRResult result = runner.executeASRTo("disk4s1", "disk2s1", "");
  EXPECT_EQ(result.code, kASRResultSuccess);
  EXPECT_TRUE(runner.isSuccess());
  EXPECT_EQ(progressOf(runner), std::vector<double>{100});
  EXPECT_NE(runner.dump().find("\"m_is_first_backup\":true"), std::string::npos);
}

// Exit status 0 is success only once every expected volume reported its end;
// the sealed System volume of an update snapshot need not report its own.
TEST_F(ASRRunTest, ExitZeroNeedsEveryVolumeDone) {
  const std::string update = "com.apple.os.update-ABC";
  struct Case {
    const char* name;
    std::string snapshot;
    std::string output;
    ASRResultCode code;
  };
  // Each case runs "s" (role 1) and "d" with exit 0: under the non-update "snap" one PSTP of two
  // is a failure, while under the update snapshot one PSTP is enough because "s" is not expected
  // to report.
  const std::vector<Case> cases = {
      {"both volumes done", "", "XSTA\nPSTT\nPSTP\nPSTT\nPSTP\n", kASRResultSuccess},
      {"one of two", "", "XSTA\nPSTT\nPINF\t100 x\nPSTP\nPSTT\nPINF\t40 x\n", kASRResultFailure},
      {"one of two, a snapshot that is no update", "snap", "XSTA\nPSTT\nPSTP\n", kASRResultFailure},
      {"started only", "", "XSTA\n", kASRResultFailure},
      {"no output at all", "", "", kASRResultFailure},
      {"update: both volumes done", update, "XSTA\nPSTT\nPSTP\nPSTT\nPSTP\n", kASRResultSuccess},
      {"update: the System volume not reported", update, "XSTA\nPSTT\nPINF\t100 x\nPSTP\n", kASRResultSuccess},
      {"update: started only", update, "XSTA\nPSTT\nPINF\t40 x\n", kASRResultFailure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script(c.output, 0);
    ASRCmdRunner runner(group(c.snapshot, {volume("s", 1), volume("d", 64)}));
    EXPECT_EQ(runner.executeASRTo("disk4s1", "disk2s1", "snap").code, c.code);
    // isSuccess must agree with the returned code in every case.
    EXPECT_EQ(runner.isSuccess(), c.code == kASRResultSuccess);
  }
}

// asr's failure texts and their classes.
TEST_F(ASRRunTest, FailureClasses) {
  struct Case {
    const char* name;
    std::string output;
    std::string log;  // unified-log lines
    ASRResultCode code;
    std::string inode;
  };
  // "49157 beats busy" shows 49157 is chosen over "Resource busy" when both appear; 49244 yields
  // the inode class only when the unified log has a line matching the ek/paddr pattern, and its
  // number becomes the detail.
  const std::vector<Case> cases = {
      {"49157", "XSTA\nerror 49157\n", "", kASRResultError49157, ""},
      {"49157 beats busy", "Resource busy\nerror 49157\n", "", kASRResultError49157, ""},
      {"partitions", "Couldn't set up partitions on target device - operation UnmountPartition\n", "",
       kASRResultPartitionSetup, ""},
      {"busy", "Could not unmount: Resource busy\n", "", kASRResultResourceBusy, ""},
      {"inode", "failed 49244\n", "kernel disk4: apfs ek 8812 bad paddr 9\n", kASRResultInodeError, "8812"},
      {"49244 without a log match", "failed 49244\n", "kernel disk4: nothing here\n", kASRResultFailure, ""},
      {"anything else", "bad things\n", "", kASRResultFailure, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exit 1 makes every case a failed run, so the status is kASRFailed whatever class the text
    // gives.
    script(c.output, 1);
    ::setenv("FAKE_LOG_OUTPUT", tools_.file("log-out", c.log).c_str(), 1);
    ASRCmdRunner runner(volume("a", 1));
    // A false answer lets the run go on to read the fake log; the next test shows a true answer
    // ends in kASRResultNeedFullDiskAccess without the log tool ever starting.
    runner.setFullDiskAccessCheck([] { return false; });
    const ASRResult result = runner.executeASRTo("disk4s1", "disk2s1", "snap");
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(runner.getStatus(), kASRFailed);
    // Only the inode class carries a detail; every other class leaves it null.
    if (c.inode.empty()) {
      EXPECT_TRUE(result.detail.isNull());
    } else {
      EXPECT_EQ(result.detail["inode_number"].asString(), c.inode);
    }
  }
}

TEST_F(ASRRunTest, WithoutFullDiskAccessTheLogIsNotRead) {
  script("error 49157\n", 1);
  ASRCmdRunner runner(volume("a", 1));
  runner.setFullDiskAccessCheck([] { return true; });
  EXPECT_EQ(runner.executeASRTo("disk4s1", "disk2s1", "").code, kASRResultNeedFullDiskAccess);
  EXPECT_FALSE(logRan());
}

TEST_F(ASRRunTest, AbortWhileRunningIsCancelledEvenOnExitZero) {
  script("XSTA\n", 0);
  ::setenv("FAKE_ASR_SLEEP", "30", 1);
  ASRCmdRunner runner(volume("a", 1));
  std::thread stopper([&] {
    while (runner.getStatus() != kASRStarted) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    runner.setAbort(true);
  });
  const ASRResult result = runner.executeASRTo("disk4s1", "disk2s1", "");
  stopper.join();
  // Although the script exits with 0, the abort turns the result into cancelled.
  EXPECT_EQ(result.code, kASRResultCancelled);
  EXPECT_EQ(runner.getStatus(), kASRFailed);  // aborted, then failed: the run returned -1
}

}  // namespace
