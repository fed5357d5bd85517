// The controller against the simulated extension in sim-kextd, loaded through
// the simulated Mac's kextstat and kextload.
#include "mac-utils/kext/iocontroller.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "executor/executor.h"
#include "kit/test-hooks.h"
#include "sim-kext/kext-bundle.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kextd-launcher.h"
#include "tests/support/file-bytes.h"
#include "tests/support/temp-dir.h"
#include "tests/support/test-paths.h"
#include "tests/support/wait.h"

extern char** environ;

namespace {

using simkext::SimKextClient;

// One sim-kextd serves the whole program. Each test resets it through a knob and gets its own work
// folder and a freshly written V2 bundle. The controller is a process-wide singleton, so state
// carries between tests unless TearDown closes it.
class IOControllerTest : public ::testing::Test {
 protected:
  // One daemon per test program: the IOKit stand-in picks its daemon once.
  static void SetUpTestSuite() {
    dir_ = new TempDir("kext", TempDir::kShortBase);
    ASSERT_TRUE(dir_->ok());
    socket_ = *dir_ / "kextd.sock";
    ASSERT_EQ(daemon_.start(SIM_KEXTD_BINARY, socket_), 0);
    ::setenv("CORVESSA_SIM_KEXTD", socket_.c_str(), 1);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (std::string(CORVESSA_BINARY_DIR "/sim-mac/bin:") + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  }
  static void TearDownTestSuite() {
    // The daemon stops before the folder that holds its socket is deleted.
    daemon_.stop();
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    client_ = std::make_unique<SimKextClient>(socket_);
    // After the reset no bundle is loaded, which PreparesThroughKextload checks first.
    ASSERT_EQ(client_->applyKnob("reset"), 0);
    // round_ numbers the folders work-1, work-2, and so on, so no test sees another's files. The
    // log subfolder is where init with logging writes the kernel logs.
    work_ = *dir_ / ("work-" + std::to_string(++round_));
    std::filesystem::create_directories(work_ + "/log");
    bundle_ = work_ + "/CorvessaKextV2.kext";
    ASSERT_EQ(simkext::writeKextBundle(bundle_, kext::kBundleIdV2), 0);
  }
  void TearDown() override { controller().close(); }

  static IOController& controller() { return IOController::getInstance(); }

  void prepareAndInit(bool logging) {
    ASSERT_EQ(controller().prepareKext(kext::kBundleIdV2, bundle_), 0);
    ASSERT_EQ(controller().init(work_, logging), 0);
  }

  std::vector<simkext::SimDevice> disks() {
    std::vector<simkext::SimDevice> all;
    EXPECT_TRUE(client_->devices(all));
    return all;
  }

  std::string counter(const std::string& name) {
    const std::string text = client_->countersText();
    // Returns the rest of the line after "name ", for example "3" from "replies 3\n", or "" when
    // the name is absent.
    size_t at = text.find(name + " ");
    return at == std::string::npos ? "" : text.substr(at + name.size() + 1, text.find('\n', at) - at - name.size() - 1);
  }

  // Serves pops through the controller until `done`, answering each read with
  // bytes of `fill`; each reply carries `replyData` bytes of data (at least the
  // request's), so the reply's total size is chosen by the caller.
  void serveOne(char fill, uint64_t replyData = 0) {
    char* batch = nullptr;
    size_t size = 0;
    int popped = 0;
    // Pops are retried until one returns nonzero: 1 is a batch, negative is an error.
    corvessa::testing::eventually([&] {
      popped = controller().popRequests(&batch, &size);
      return popped != 0;
    });
    ASSERT_GE(popped, 0);
    ASSERT_NE(popped, 0) << "no request arrived";
    {
      kext::RequestBatchWalker walk(batch, size);
      kext::KextRequest request;
      uint64_t start = 0, end = 0;
      int32_t id = -1;
      // start comes from the first request and end from the last. A 2.5 MiB read at 1 MiB
      // therefore spans 1 MiB to 3.5 MiB, and one reply for that whole span answers every request
      // in the batch.
      while (walk.next(request)) {
        if (id < 0) start = request.offset;
        id = request.deviceId;
        end = request.offset + request.length;
      }
      std::free(batch);
      // One merged reply for the whole batch, as the pipeline sends it.
      const uint64_t length = std::max(end - start, replyData);
      std::vector<char> reply(sizeof(kext::ReadResponseHeader) + length, fill);
      // The header states the span even when replyData makes the data longer, so only the total
      // size changes.
      kext::ReadResponseHeader head{id, start, end - start};
      std::memcpy(reply.data(), &head, sizeof head);
      ASSERT_EQ(controller().setReadResponse(id, reply.data(), reply.size()), 0);
    }
  }

  static TempDir* dir_;
  static std::string socket_;
  static simkext::SimKextdLauncher daemon_;
  static int round_;
  std::unique_ptr<SimKextClient> client_;
  std::string work_;
  std::string bundle_;
};

TempDir* IOControllerTest::dir_ = nullptr;
std::string IOControllerTest::socket_;
simkext::SimKextdLauncher IOControllerTest::daemon_;
int IOControllerTest::round_ = 0;

TEST_F(IOControllerTest, PreparesThroughKextload) {
  std::vector<std::string> loaded;
  ASSERT_TRUE(client_->loadedBundles(loaded));
  EXPECT_TRUE(loaded.empty());
  kit::testing::LogCapture capture;
  ASSERT_EQ(controller().prepareKext(kext::kBundleIdV2, bundle_), 0);
  EXPECT_TRUE(capture.contains("try load kext...."));
  EXPECT_EQ(controller().getLoadedKext(), kext::kBundleIdV2);
  ASSERT_TRUE(client_->loadedBundles(loaded));
  EXPECT_EQ(loaded, std::vector<std::string>{kext::kBundleIdV2});
  // Loaded now: a second preparation only looks.
  EXPECT_EQ(controller().prepareKext(kext::kBundleIdV2, "/nonexistent"), 0);
  controller().setPrepareComplete();
  EXPECT_TRUE(controller().isPrepareComplete());
}

TEST_F(IOControllerTest, PrepareFailsWhenKextloadRefusesTheBundle) {
  kit::testing::LogCapture capture;
  // kextload exits 1 for this path of spaces and quotes, and prepareKext reports -1.
  EXPECT_EQ(controller().prepareKext(kext::kBundleIdV2, work_ + "/no bundle 'here'"), -1);
  EXPECT_TRUE(capture.contains("failed with 1"));
}

// A separate process adds three disks and is killed with SIGKILL, so the disks stay in the daemon
// with no service tracking them. removeUntrackDevice must then find and remove all three.
TEST_F(IOControllerTest, RemovesDisksLeftByAKilledService) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> words = {KEXT_DISK_HOLDER, work_, bundle_, "3"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  pid_t holder = -1;
  ASSERT_EQ(posix_spawn(&holder, KEXT_DISK_HOLDER, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  char ready[6] = {};
  // Reads the five bytes of "ready". The holder is killed whatever the outcome, and only then are
  // the results asserted, so a failure never leaves it running.
  ssize_t got = ::read(out[0], ready, 5);
  ::close(out[0]);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ASSERT_EQ(got, 5);
  ASSERT_EQ(std::string(ready), "ready");
  ASSERT_EQ(disks().size(), 3u);

  ASSERT_EQ(controller().prepareKext(kext::kBundleIdV2, bundle_), 0);
  kit::testing::LogCapture capture;
  EXPECT_EQ(removeUntrackDevice(work_), 0);
  EXPECT_EQ(capture.count("not track, remove it"), 3u);
  EXPECT_TRUE(disks().empty());
  // Cleaning up leftover disks leaves the controller not running.
  EXPECT_FALSE(controller().isRunning());
}

TEST_F(IOControllerTest, WriteProtectedDiskRefusesWrites) {
  prepareAndInit(false);
  KextDevice* device = controller().addDevice("image-1", 64 << 20, true);
  ASSERT_NE(device, nullptr);
  const std::vector<char> data(4096, 'w');
  // A write-protected disk refuses the write with -EROFS, and the daemon counts one refused write.
  EXPECT_EQ(client_->write(device->getDeviceId(), 0, data.size(), data.data()), -EROFS);
  EXPECT_EQ(counter("refused-writes"), "1");
  ASSERT_EQ(disks().size(), 1u);
  EXPECT_TRUE(disks()[0].writeProtected);
  EXPECT_EQ(disks()[0].mediaName(), "QuorDisk " + device->getMediaName() + " Media");
  std::string name;
  EXPECT_EQ(controller().getImageName(device->getDeviceId(), name), 0);
  EXPECT_EQ(name, "image-1");
}

TEST_F(IOControllerTest, DisksAddedWithinOneSecondGetDistinctMediaNames) {
  prepareAndInit(false);
  KextDevice* first = controller().addDevice("a", 1 << 20, true);
  KextDevice* second = controller().addDevice("b", 1 << 20, true);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->getMediaName(), second->getMediaName());
  EXPECT_EQ(client_->findDevice("QuorDisk " + second->getMediaName() + " Media"), second->getDeviceId());
}

TEST_F(IOControllerTest, ReaderIsAnsweredThroughPopAndReply) {
  prepareAndInit(false);
  KextDevice* device = controller().addDevice("image", 64 << 20, true);
  ASSERT_NE(device, nullptr);
  const int id = device->getDeviceId();

  // A reply of 8191 bytes in all goes out padded to 8192.
  const uint64_t small = 8191 - sizeof(kext::ReadResponseHeader);
  std::vector<char> bytes(small);
  int result = -1;
  std::thread reader([&] { result = client_->read(id, 4096, small, bytes.data()); });
  serveOne('s');
  reader.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(bytes, std::vector<char>(small, 's'));
  EXPECT_EQ(counter("last-reply-bytes"), "8192");

  // A 2.5 MiB read comes as several requests in one batch; a larger reply goes as it is.
  const uint64_t large = (5 << 20) / 2;
  std::vector<char> big(large);
  std::thread bigReader([&] { result = client_->read(id, 1 << 20, large, big.data()); });
  serveOne('L');
  bigReader.join();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(big, std::vector<char>(large, 'L'));
  // A reply already above 8192 bytes is recorded at its own size: header plus data.
  EXPECT_EQ(counter("last-reply-bytes"), std::to_string(sizeof(kext::ReadResponseHeader) + large));

  // No reply for an untracked disk; a removed one's reply is dropped quietly.
  std::vector<char> reply(8192, 0);
  // An id the controller never tracked gets -1.
  EXPECT_EQ(controller().setReadResponse(id + 1000, reply.data(), reply.size()), -1);
  ASSERT_EQ(controller().removeDevice(id), 0);
  const std::string replies = counter("replies");
  // For a removed disk, setReadResponse still returns 0, but the daemon's reply count does not
  // move.
  EXPECT_EQ(controller().setReadResponse(id, reply.data(), reply.size()), 0);
  EXPECT_EQ(counter("replies"), replies);
}

TEST_F(IOControllerTest, CloseRemovesTheDisks) {
  prepareAndInit(false);
  KextDevice* kept = controller().addDevice("kept", 1 << 20, true);
  KextDevice* removed = controller().addDevice("removed", 1 << 20, true);
  ASSERT_TRUE(kept && removed);
  const int keptId = kept->getDeviceId();
  const int removedId = removed->getDeviceId();
  ASSERT_EQ(controller().removeDevice(removedId), 0);
  // dump still lists the removed disk, in the order the disks were added, with the size in
  // megabytes.
  EXPECT_EQ(controller().dump(), std::to_string(keptId) + ", 1M, " + kept->getMediaName() + "\n" +
                                     std::to_string(removedId) + ", 1M, " + removed->getMediaName() + "\n");
  EXPECT_EQ(controller().close(), 0);
  EXPECT_TRUE(disks().empty());
  uint64_t size = 0;
  // After close neither id is tracked, so both size lookups fail.
  EXPECT_EQ(controller().getImageSize(keptId, size), -1);
  EXPECT_EQ(controller().getImageSize(removedId, size), -1);
  kit::testing::LogCapture capture;
  EXPECT_EQ(controller().close(), 0);
  EXPECT_TRUE(capture.contains("iocontroller already close"));
}



// The offset of the first read record of a request log file's bytes.
uint64_t firstOffset(const std::string& records) {
  // Each request log record is 32 bytes with the offset at bytes 8 to 15. ~0 marks a file shorter
  // than one record.
  uint64_t offset = ~0ull;
  if (records.size() >= 32) std::memcpy(&offset, records.data() + 8, 8);
  return offset;
}

TEST_F(IOControllerTest, KernelLogsAndTheirGenerations) {
  const std::string requestLog = work_ + "/log/kernel_request_logger.txt";
  // Seven restores, each reading 4 KiB at its own 64 KiB slot.
  for (int run = 0; run < 7; ++run) {
    prepareAndInit(true);
    // A second init while running returns 0.
    EXPECT_EQ(controller().init(work_, true), 0);  // running already: no second pair of pumps
    KextDevice* device = controller().addDevice("image", 64 << 20, true);
    ASSERT_NE(device, nullptr);
    std::vector<char> bytes(4096);
    int result = -1;
    std::thread reader([&] { result = client_->read(device->getDeviceId(), run * 65536ull, 4096, bytes.data()); });
    serveOne('k');
    reader.join();
    ASSERT_EQ(result, 0);
    // The pump rotates the previous file away first, then logs this run's read.
    corvessa::testing::eventually([&] { return firstOffset(readFileBytes(requestLog)) == run * 65536ull; });
    ASSERT_EQ(readFileBytes(requestLog).size(), 32u) << "run " << run;
    ASSERT_EQ(controller().close(), 0);
  }
  EXPECT_EQ(firstOffset(readFileBytes(requestLog)), 6 * 65536u);
  // Generation _0 holds the run just before the last (offset 5 × 64 KiB) and _4 holds run 1. Run
  // 0's log is gone, and no _5 file exists, so at most five rotated files remain.
  for (int generation = 0; generation <= 4; ++generation) {
    const std::string path = requestLog + "_" + std::to_string(generation) + ".gz";
    EXPECT_EQ(firstOffset(gunzipFileBytes(path)), (5u - generation) * 65536) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(requestLog + "_5.gz"));
  const std::string text = readFileBytes(work_ + "/log/kernel_logger.txt");
  EXPECT_NE(text.find(" add device "), std::string::npos) << text;

  Json::Value meta;
  controller().getNewCacheMeta(meta);
  // The metadata is keyed by the decimal offset, and each run's read counts at least once.
  for (int run = 0; run < 7; ++run) EXPECT_GE(meta[std::to_string(run * 65536)].asUInt64(), 1u) << run;
}

// Cache-backed disks keep what was written to their caches across a restart of
// the client, whether the disk was flushed or only removed before the close.
TEST_F(IOControllerTest, CacheBackedDiskRoundTripsAcrossARestart) {
  corvessa::testing::ScopedTestPaths paths;
  // Cache-backed disks need this gpt_header in the app folder to start.
  // ACacheBackedDiskThatCannotStartLeavesNothingBehind shows the failure without it.
  std::filesystem::copy_file(CORVESSA_SOURCE_DIR "/client/lib/mac-utils/kext/gpt_header",
                             Paths::getInstance()->getAppFolderPath() + "/gpt_header");
  const uint64_t size = 256ULL << 20;
  const std::string flushed = paths.root() + "/flushed", removed = paths.root() + "/removed";
  const std::vector<char> early(4096, 'e'), small(512, 's');
  prepareAndInit(false);
  for (const std::string& folder : {flushed, removed}) {
    // On this first pass the fourth argument is false. After the restart the same folders are
    // opened with true, which resumes from what is stored there.
    KextDevice* device = controller().addDevice("image", size, folder, false, {}, true);
    ASSERT_NE(device, nullptr) << folder;
    const int id = device->getDeviceId();
    ASSERT_EQ(controller().writeContent(id, 1 << 20, early.size(), early.data()), 0);
    ASSERT_EQ(controller().writeContent(id, 200 << 20, small.size(), small.data()), 0);
    std::vector<char> back(512);
    uint64_t out = 0;
    // readContent returns 1 here when the bytes are served from the cache.
    ASSERT_EQ(controller().readContent(id, 200 << 20, 512, 512, out, back.data()), 1);
    EXPECT_EQ(back, small);
    if (folder == flushed) {
      ASSERT_EQ(controller().flushDeviceCache(id), 0);
      // Flushing also stops tracking the disk, and a second flush of the untracked id returns 0.
      EXPECT_FALSE(controller().isTrackedDevice(id));
      EXPECT_EQ(controller().flushDeviceCache(id), 0);  // untracked: nothing to do
    } else {
      ASSERT_EQ(controller().removeDevice(id), 0);
    }
  }
  ASSERT_EQ(controller().close(), 0);

  prepareAndInit(false);
  for (const std::string& folder : {flushed, removed}) {
    KextDevice* device = controller().addDevice("image", size, folder, true, {}, true);
    ASSERT_NE(device, nullptr) << folder;
    const int id = device->getDeviceId();
    std::vector<char> back(4096);
    uint64_t out = 0;
    ASSERT_EQ(controller().readContent(id, 1 << 20, 4096, 4096, out, back.data()), 1) << folder;
    EXPECT_EQ(back, early);
    ASSERT_EQ(controller().readContent(id, 200 << 20, 512, 512, out, back.data()), 1) << folder;
    EXPECT_EQ(std::vector<char>(back.begin(), back.begin() + 512), small);
  }
  std::vector<char> buffer(512);
  uint64_t out = 0;
  // -5 is never a tracked id, so reads, writes and cache checks all return -1.
  EXPECT_EQ(controller().readContent(-5, 0, 512, 512, out, buffer.data()), -1);
  EXPECT_EQ(controller().writeContent(-5, 0, 512, buffer.data()), -1);
  EXPECT_EQ(controller().checkCache(-5), -1);
}

TEST_F(IOControllerTest, ACacheBackedDiskThatCannotStartLeavesNothingBehind) {
  corvessa::testing::ScopedTestPaths paths;  // no disk-start template in the app folder
  prepareAndInit(false);
  kit::testing::LogCapture capture;
  // A failed cache start returns nullptr and leaves no disk in the daemon and no line in dump.
  EXPECT_EQ(controller().addDevice("image", 64 << 20, paths.root() + "/disk", false, {}, true), nullptr);
  EXPECT_TRUE(capture.contains("device init cache failed"));
  EXPECT_TRUE(disks().empty());
  EXPECT_EQ(controller().dump(), "");
  // Nothing resumes from a folder that is not there.
  EXPECT_EQ(controller().addDevice("image", 64 << 20, paths.root() + "/none", true, {}, true), nullptr);
  EXPECT_TRUE(capture.contains("device init resume cache version failed"));
}

TEST_F(IOControllerTest, KextToolsRefuseWhatTheyDoNotKnow) {
  Executor executor;
  // kextstat -l and kextload with no bundle both exit 64, the usage error code.
  EXPECT_EQ(executor.executeCmd("kextstat -l", 1, 10, false).code, 64);
  EXPECT_EQ(executor.executeCmd("kextload", 1, 10, false).code, 64);
  CmdResult notBundle = executor.executeCmd("kextload '" + work_ + "'", 1, 10, false);
  EXPECT_EQ(notBundle.code, 1);
  EXPECT_NE(notBundle.errorOutput.find("not a kernel extension bundle"), std::string::npos);
  // With nothing loaded, kextstat prints only its header line.
  EXPECT_EQ(executor.executeCmd("kextstat", 1, 10, false).output, "Index Refs Name (Version)\n");
}

}  // namespace
