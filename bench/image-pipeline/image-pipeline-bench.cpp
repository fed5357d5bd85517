// The headline figure: throughput of the data path every restored byte takes,
// a reader of the image's virtual disk answered through the controller and the
// three pipeline stages from a fully ready, page-cached prefetch file, with at
// most 5 batches in flight and 5 requests outstanding, at 1 MiB and 128 KiB
// requests. Baselines in the same run, on the same bytes: sequential pread of
// the prefetch file, and nbdkit's file plugin read by nbdcopy with one
// connection and 5 requests in flight over a Unix socket. Counters: vs_pread
// and vs_nbdcopy (this path's throughput over theirs), and the data path's
// slowest_pass_ms (a stall in one pass shows there first) and first_read_ms
// (the untimed read before the passes, which wakes the stages from their
// idle back-off). Then the resident memory while reading 1 GiB and 8 GiB
// disks (mostly holes): rss_growth_mib is the peak over the resident size
// before the read.
//
// Files go to $CORVESSA_BENCH_DIR, else /var/tmp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <json/json.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cache/kv-service.h"
#include "cache/memory-store.h"
#include "context/recovery-context.h"
#include "global-stream.h"
#include "mac-utils/command-utils/container-checks.h"
#include "mac-utils/kext/iocontroller.h"
#include "mac-utils/kext/kext-records.h"
#include "recovery-data-manager.h"
#include "sim-kext/sim-kext.h"
#include "tests/support/image-stages.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t kImageBytes = 256 * MiB;  // all data
constexpr int kOutstanding = 5;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

pid_t spawn(const std::vector<std::string>& args) {
  std::vector<std::string> copy = args;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

bool waitExit(pid_t pid) {
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The simulated Mac, the extension of this process, the image on the file
// server, and the pipeline of one image with its prefetch file fully ready.
class Rig {
 public:
  static Rig& get() {
    if (!instance()) instance().reset(new Rig());
    return *instance();
  }
  // Takes the rig down while the process's statics (the key/value service,
  // the volume ledger's JSON readers) still exist.
  static void shutDown() { instance().reset(); }

  bool ok() const { return ok_; }
  const std::string& rawImage() const { return raw_; }
  const std::string& prefetchFile() const { return prefetchFile_; }

  // A new write-protected disk of `bytes` bytes; its id.
  int addDisk(uint64_t bytes) {
    KextDevice* disk = IOController::getInstance().addDevice("disk.img", bytes, true);
    return disk ? disk->getDeviceId() : -1;
  }

  // Reads [0, bytes) of `disk` in `request`-byte reads, kOutstanding at once.
  // The readers' buffers are the disk side's (asr's), kept from call to call,
  // so that they weigh neither in the time nor in the resident memory.
  bool readDisk(int disk, uint64_t bytes, uint64_t request) {
    std::atomic<uint64_t> next{0};
    std::atomic<bool> failed{false};
    prepareReaders(request);
    auto reader = [&](char* buffer) {
      for (uint64_t at; (at = next.fetch_add(request)) < bytes && !failed;)
        if (simkext::SimKext::instance().read(disk, at, std::min(request, bytes - at), buffer) != 0) failed = true;
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < kOutstanding; ++i) readers.emplace_back(reader, readerBuffers_[i].data());
    for (std::thread& t : readers) t.join();
    return !failed;
  }

  // The readers' buffers for `request`-byte reads, made (and touched) now.
  void prepareReaders(uint64_t request) {
    for (std::vector<char>& buffer : readerBuffers_)
      if (buffer.size() < request) buffer.resize(request);
  }

  ~Rig() {
    stages_.reset();
    IOController::getInstance().close();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

 private:
  Rig() {
    const char* base = std::getenv("CORVESSA_BENCH_DIR");
    std::string pattern = std::string(base ? base : "/var/tmp") + "/image-pipeline-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    Cache::KVService::getInstance()->initialize(new Cache::MemoryStore());
    RecoveryDataManager* state = RecoveryDataManager::getInstance();
    state->setRestoreTaskIds({42, 7, "version"});
    setenv("DEDUP_SERVER_ADDRESS", ("file://" + dir_ + "/server").c_str(), 1);
    unsetenv("CORVESSA_SIM_KEXTD");

    // The demo Mac, whose prefetch volume is a folder here, and a kextstat
    // that finds the extension of this process loaded.
    Json::Value world;
    std::ifstream in(CORVESSA_SOURCE_DIR "/stand-ins/macos/tools/sim-mac/worlds/demo-mac.json");
    Json::CharReaderBuilder reader;
    if (!Json::parseFromStream(reader, in, &world, nullptr)) return;
    world["volumes_root"] = dir_ + "/volumes";
    fs::create_directories(dir_ + "/volumes");
    fs::create_directories(dir_ + "/bin");
    std::ofstream(dir_ + "/world.json") << world.toStyledString();
    setenv("CORVESSA_SIM_WORLD", (dir_ + "/world.json").c_str(), 1);
    std::ofstream(dir_ + "/bin/kextstat") << "#!/bin/sh\necho '  1 0 0 0 0 " << kext::kBundleIdV2 << " (2.0)'\n";
    chmod((dir_ + "/bin/kextstat").c_str(), 0755);
    setenv("PATH", (dir_ + "/bin:" CORVESSA_BINARY_DIR "/sim-mac/bin:" + getenv("PATH")).c_str(), 1);

    simkext::SimKext::instance().loadBundle(kext::kBundleIdV2);
    if (IOController::getInstance().prepareKext(kext::kBundleIdV2, dir_ + "/none.kext") != 0 ||
        IOController::getInstance().init(dir_, false) != 0)
      return;

    // The image: data bytes for its first kImageBytes, holes up to its
    // template size; the same bytes as a plain file for the baselines.
    context_->setImagePrefix("dev/version");
    context_->setImageName("disk.img");
    context_->setSourceContainerSize(1 << 30);
    fs::create_directories(dir_ + "/server/dev/version");
    raw_ = dir_ + "/image.raw";
    {
      std::vector<char> bytes(8 * MiB);
      int server = ::open((dir_ + "/server/dev/version/disk.img").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      int plain = ::open(raw_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      for (uint64_t at = 0; at < kImageBytes; at += bytes.size()) {
        for (size_t i = 0; i < bytes.size(); i += 4096) std::memset(&bytes[i], static_cast<int>(((at + i) >> 12) | 1), 4096);
        if (::pwrite(server, bytes.data(), bytes.size(), static_cast<off_t>(at)) < 0 ||
            ::pwrite(plain, bytes.data(), bytes.size(), static_cast<off_t>(at)) < 0)
          return;
      }
      if (::ftruncate(server, static_cast<off_t>(containerSizeToTemplateSize(1 << 30))) != 0) return;
      ::close(server);
      ::close(plain);
    }

    stages_ = std::make_unique<ImageStages>(context_, [] { return GlobalStream::getInstance()->get(); });

    // Ready once the file holds the data and the largest disk read here
    // (pieces arrive in any order).
    const auto until = Clock::now() + std::chrono::minutes(5);
    for (;;) {
      Interval data(0, kImageBytes);
      Interval last(8192 * MiB - 4096, 8192 * MiB);
      if (stages_->rw().prefetchRunner().prefetchData(data) == 1 && stages_->rw().prefetchRunner().prefetchData(last) == 1)
        break;
      if (Clock::now() > until) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir_ + "/volumes"))
      if (entry.path().filename() == "quor-sparse.img") prefetchFile_ = entry.path();
    ok_ = !prefetchFile_.empty();
  }

  static std::unique_ptr<Rig>& instance() {
    static std::unique_ptr<Rig> rig;
    return rig;
  }

  bool ok_ = false;
  std::string dir_;
  std::string raw_;
  std::string prefetchFile_;
  std::shared_ptr<RecoveryContext> context_ = std::make_shared<RecoveryContext>();
  std::unique_ptr<ImageStages> stages_;
  std::vector<std::vector<char>> readerBuffers_ = std::vector<std::vector<char>>(kOutstanding);
};

// Bytes per second of each baseline, by request size, for the ratios.
std::map<int64_t, double>& rates(const std::string& baseline) {
  static std::map<std::string, std::map<int64_t, double>> all;
  return all[baseline];
}

void report(benchmark::State& state, double seconds, uint64_t bytesPerPass) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytesPerPass));
  const double rate = seconds > 0 ? static_cast<double>(state.iterations() * bytesPerPass) / seconds : 0;
  state.counters["MB_per_s"] = rate / 1e6;
  for (const char* baseline : {"pread", "nbdcopy"}) {
    auto found = rates(baseline).find(state.range(0));
    if (found != rates(baseline).end() && found->second > 0) state.counters[std::string("vs_") + baseline] = rate / found->second;
  }
}

void BM_PreadPrefetchFile(benchmark::State& state) {
  Rig& rig = Rig::get();
  if (!rig.ok()) return state.SkipWithError("the pipeline did not come up");
  const uint64_t request = static_cast<uint64_t>(state.range(0));
  int fd = ::open(rig.prefetchFile().c_str(), O_RDONLY);
  std::vector<char> buffer(request);
  for (uint64_t at = 0; at < kImageBytes; at += request)  // into the page cache
    if (::pread(fd, buffer.data(), request, static_cast<off_t>(at)) < 0) return state.SkipWithError("cannot read");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (uint64_t at = 0; at < kImageBytes; at += request)
      if (::pread(fd, buffer.data(), request, static_cast<off_t>(at)) != static_cast<ssize_t>(request))
        return state.SkipWithError("short read");
    seconds += secondsSince(start);
    state.SetIterationTime(secondsSince(start));
  }
  ::close(fd);
  report(state, seconds, kImageBytes);
  rates("pread")[state.range(0)] = static_cast<double>(state.iterations() * kImageBytes) / seconds;
}

void BM_NbdkitFileNbdcopy(benchmark::State& state) {
  Rig& rig = Rig::get();
  if (!rig.ok()) return state.SkipWithError("the pipeline did not come up");
  const std::string socket = rig.rawImage() + ".sock";
  fs::remove(socket);
  pid_t server = spawn({"nbdkit", "-f", "-U", socket, "file", rig.rawImage()});
  for (int i = 0; i < 500 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::vector<std::string> copy = {"nbdcopy", "--connections=1", "--requests=5",
                                         "--request-size=" + std::to_string(state.range(0)), "--no-extents",
                                         "nbd+unix:///?socket=" + socket, "null:"};
  waitExit(spawn(copy));  // the file into the page cache
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!waitExit(spawn(copy))) {
      state.SkipWithError("nbdcopy failed");
      break;
    }
    seconds += secondsSince(start);
    state.SetIterationTime(secondsSince(start));
  }
  if (server > 0) {
    ::kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  report(state, seconds, kImageBytes);
  rates("nbdcopy")[state.range(0)] = static_cast<double>(state.iterations() * kImageBytes) / seconds;
}

void BM_DataPathFromPrefetchFile(benchmark::State& state) {
  Rig& rig = Rig::get();
  if (!rig.ok()) return state.SkipWithError("the pipeline did not come up");
  simkext::SimKext::instance().applyKnob("max-request-bytes " + std::to_string(state.range(0)));
  const int disk = rig.addDisk(kImageBytes);
  // The stages sat idle through the baselines, so the first request waits out
  // the io-call stage's idle back-off (up to 2 s): once per idle spell, not
  // per pass. It is read before the passes and shown on its own.
  const auto woken = Clock::now();
  if (!rig.readDisk(disk, static_cast<uint64_t>(state.range(0)), static_cast<uint64_t>(state.range(0))))
    return state.SkipWithError("the first read failed");
  const double firstRead = secondsSince(woken);
  double seconds = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!rig.readDisk(disk, kImageBytes, static_cast<uint64_t>(state.range(0)))) {
      state.SkipWithError("a read failed");
      break;
    }
    const double pass = secondsSince(start);
    seconds += pass;
    slowest = std::max(slowest, pass);
    state.SetIterationTime(pass);
  }
  IOController::getInstance().removeDevice(disk);
  report(state, seconds, kImageBytes);
  // A stall in one pass (a stage asleep when the reads begin) shows here
  // before it shows in the mean.
  state.counters["slowest_pass_ms"] = slowest * 1000;
  state.counters["first_read_ms"] = firstRead * 1000;
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

void BM_ResidentWhileReading(benchmark::State& state) {
  Rig& rig = Rig::get();
  if (!rig.ok()) return state.SkipWithError("the pipeline did not come up");
  const uint64_t bytes = static_cast<uint64_t>(state.range(0)) * MiB;
  simkext::SimKext::instance().applyKnob("max-request-bytes 1048576");
  const int disk = rig.addDisk(bytes);
  rig.prepareReaders(MiB);
  long before = 0;
  std::atomic<long> peak{0};
  for (auto _ : state) {
    before = residentKiB();
    std::atomic<bool> done{false};
    std::thread sampler([&] {
      while (!done) {
        peak = std::max(peak.load(), residentKiB());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    const auto start = Clock::now();
    const bool read = rig.readDisk(disk, bytes, MiB);
    state.SetIterationTime(secondsSince(start));
    done = true;
    sampler.join();
    if (!read) {
      state.SkipWithError("a read failed");
      break;
    }
  }
  IOController::getInstance().removeDevice(disk);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["rss_before_mib"] = static_cast<double>(before) / 1024;
  state.counters["rss_growth_mib"] = static_cast<double>(peak - before) / 1024;
}

// The baselines first: the data path's ratios read their rates.
BENCHMARK(BM_PreadPrefetchFile)->Arg(1 << 20)->Arg(128 << 10)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NbdkitFileNbdcopy)->Arg(1 << 20)->Arg(128 << 10)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataPathFromPrefetchFile)->Arg(1 << 20)->Arg(128 << 10)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentWhileReading)->Arg(1024)->Arg(8192)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  Rig::shutDown();
  benchmark::Shutdown();
  return 0;
}
