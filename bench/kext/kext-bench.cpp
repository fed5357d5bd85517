// Read throughput of one virtual disk whose requests a thread answers from
// memory through the controller's connection (pop a batch, one reply per
// request), in this process and through sim-kextd, against the floor: a plain
// pread of the same bytes from a page-cached file. The ratio counter of each
// disk benchmark is its throughput over that floor's, measured in the same run.
// A cache-backed disk, whose reads its device caches answer, is measured
// against the plain disk in this process.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mac-utils/kext/device.h"
#include "paths/paths.h"
#include "mac-utils/kext/ioconnect.h"
#include "mac-utils/kext/kext-records.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kext.h"
#include "sim-kext/sim-kextd-launcher.h"
#include "tests/support/test-paths.h"

namespace {

constexpr uint64_t kDiskBytes = 64ull << 20;

// The disk's bytes, as the restore would hold them after fetching.
const std::vector<char>& image() {
  static const std::vector<char> bytes = [] {
    std::vector<char> b(kDiskBytes);
    for (size_t i = 0; i < b.size(); i += 4096) std::memset(&b[i], static_cast<int>(i >> 12), 4096);
    return b;
  }();
  return bytes;
}

// Bytes per second of the pread floor, by request size, for the ratios.
std::map<int64_t, double>& floorRates() {
  static std::map<int64_t, double> rates;
  return rates;
}

void reportRatio(benchmark::State& state, double seconds) {
  const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
  const double rate = seconds > 0 ? bytes / seconds : 0;
  auto floor = floorRates().find(state.range(0));
  if (floor != floorRates().end() && floor->second > 0) state.counters["vs_pread"] = rate / floor->second;
}

void BM_PreadPageCached(benchmark::State& state) {
  const size_t size = static_cast<size_t>(state.range(0));
  char path[] = "/tmp/kext-bench-XXXXXX";
  int fd = ::mkstemp(path);
  if (fd < 0 || ::write(fd, image().data(), image().size()) != static_cast<ssize_t>(image().size())) {
    state.SkipWithError("cannot write the file");
    return;
  }
  ::unlink(path);
  std::vector<char> buffer(size);
  uint64_t offset = 0;
  for (int warm = 0; warm < 2; ++warm)
    for (uint64_t at = 0; at < kDiskBytes; at += size) (void)!::pread(fd, buffer.data(), size, static_cast<off_t>(at));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (::pread(fd, buffer.data(), size, static_cast<off_t>(offset)) != static_cast<ssize_t>(size)) {
      state.SkipWithError("short read");
      break;
    }
    offset = (offset + size) % kDiskBytes;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::close(fd);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  if (seconds > 0)
    floorRates()[state.range(0)] = static_cast<double>(state.iterations()) * static_cast<double>(size) / seconds;
}

// Where a Responder takes the bytes of a read: true when `length` bytes at
// `offset` are in `out`.
using Source = std::function<bool(uint64_t offset, uint64_t length, char* out)>;

bool fromImage(uint64_t offset, uint64_t length, char* out) {
  std::memcpy(out, image().data() + offset, length);
  return true;
}

// Answers the disk's reads from `source` until stopped: pop a batch, then one
// reply per read, built in one reusable buffer (the header, then the bytes).
class Responder {
 public:
  Responder(IOConnect& connection, Source source) : m_connection(connection), m_source(std::move(source)) {
    m_thread = std::thread([this] { serve(); });
  }
  ~Responder() {
    m_stop = true;
    m_thread.join();
  }
  bool failed() const { return m_failed; }

 private:
  void serve() {
    std::vector<char> reply(sizeof(kext::ReadResponseHeader) + (4 << 20));
    while (!m_stop) {
      char* batch = nullptr;
      size_t size = 0;
      const int popped = m_connection.popRequests(&batch, &size);
      if (popped < 0) {
        m_failed = true;
        return;
      }
      if (popped == 0) continue;  // blocking pops wait inside the extension
      kext::RequestBatchWalker walk(batch, size);
      kext::KextRequest request;
      while (walk.next(request)) {
        kext::ReadResponseHeader head{request.deviceId, request.offset, request.length};
        std::memcpy(reply.data(), &head, sizeof head);
        if (!m_source(request.offset, request.length, reply.data() + sizeof head)) m_failed = true;
        const uint64_t length = std::max<uint64_t>(sizeof head + request.length, kext::kMinReadResponseBytes);
        if (m_connection.setReadResponse(reply.data(), length) != 0) m_failed = true;
      }
      std::free(batch);
    }
  }

  IOConnect& m_connection;
  Source m_source;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_failed{false};
  std::thread m_thread;
};

// Bytes per second of the plain disk read in this process, by request size,
// for the cache-backed disk's ratio.
std::map<int64_t, double>& plainRates() {
  static std::map<int64_t, double> rates;
  return rates;
}

// Reads the first `span` bytes of the disk, round and round, with
// `read(id, offset, size, buffer)` while a Responder answers from `source`.
// Returns the bytes per second, or 0 on failure.
template <typename Read>
double readThroughDisk(benchmark::State& state, Read read, Source source = fromImage, uint64_t span = kDiskBytes) {
  const size_t size = static_cast<size_t>(state.range(0));
  image();  // built before the clock starts
  IOConnect connection;
  if (!connection.open(kext::kBundleIdV2) || connection.setBlocking() != 0) {
    state.SkipWithError("cannot open the simulated extension");
    return 0;
  }
  KextDevice device;
  device.initialize(kDiskBytes);
  if (connection.addDevice(&device, kext::kBundleIdV2, true) != 0) {
    state.SkipWithError("cannot add the disk");
    return 0;
  }
  std::vector<char> buffer(size);
  double seconds = 0;
  {
    Responder responder(connection, std::move(source));
    uint64_t offset = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      if (read(device.getDeviceId(), offset, size, buffer.data()) != 0 || responder.failed()) {
        state.SkipWithError("read failed");
        break;
      }
      offset = (offset + size) % span;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reportRatio(state, seconds);
    if (std::memcmp(buffer.data(), image().data() + (offset + span - size) % span, size) != 0)
      state.SkipWithError("wrong bytes");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  connection.removeDevice(device.getDeviceId());
  connection.close();
  return seconds > 0 ? static_cast<double>(state.iterations()) * static_cast<double>(size) / seconds : 0;
}

void BM_SimKextInProcess(benchmark::State& state) {
  ::unsetenv("CORVESSA_SIM_KEXTD");
  simkext::SimKext& simulator = simkext::SimKext::instance();
  simulator.loadBundle(kext::kBundleIdV2);
  plainRates()[state.range(0)] =
      readThroughDisk(state, [&simulator](int32_t id, uint64_t offset, size_t size, char* buffer) {
        return simulator.read(id, offset, size, buffer);
      });
}

// The same disk answered from a cache-backed record: its first 10 MiB (the
// interval cache of a new device folder) hold the image's bytes, and every read
// is served by readContent. The "vs_plain" counter is its throughput over the
// plain disk's above.
void BM_CacheBackedInProcess(benchmark::State& state) {
  constexpr uint64_t kCached = 10ull << 20;
  ::unsetenv("CORVESSA_SIM_KEXTD");
  corvessa::testing::ScopedTestPaths paths;
  std::filesystem::copy_file(CORVESSA_SOURCE_DIR "/client/lib/mac-utils/kext/gpt_header",
                             Paths::getInstance()->getAppFolderPath() + "/gpt_header");
  KextDevice cached;
  if (cached.initialize(paths.root() + "/disk", kDiskBytes) != 0 ||
      cached.initializeCache(kDiskBytes, "14.0", {}) != 0 || cached.writeContent(0, kCached, image().data()) != 0) {
    state.SkipWithError("cannot build the cache-backed disk");
    cached.deinitialize();
    return;
  }
  simkext::SimKext& simulator = simkext::SimKext::instance();
  simulator.loadBundle(kext::kBundleIdV2);
  const double rate = readThroughDisk(
      state,
      [&simulator](int32_t id, uint64_t offset, size_t size, char* buffer) {
        return simulator.read(id, offset, size, buffer);
      },
      [&cached](uint64_t offset, uint64_t length, char* out) {
        uint64_t served = 0;
        return cached.readContent(offset, length, length, served, out) == 1 && served == length;
      },
      kCached);
  cached.deinitialize();
  auto plain = plainRates().find(state.range(0));
  if (plain != plainRates().end() && plain->second > 0) state.counters["vs_plain"] = rate / plain->second;
}

void BM_SimKextThroughDaemon(benchmark::State& state) {
  static simkext::SimKextdLauncher daemon;
  static std::string socketPath;
  if (socketPath.empty()) {
    socketPath = "/tmp/kext-bench-" + std::to_string(::getpid()) + ".sock";
    if (daemon.start(SIM_KEXTD_BINARY, socketPath) != 0) {
      state.SkipWithError("cannot start sim-kextd");
      return;
    }
    std::atexit([] { daemon.stop(); });
  }
  simkext::SimKextClient reader(socketPath);  // another process's view of the disk, as asr's
  reader.loadBundle(kext::kBundleIdV2);
  ::setenv("CORVESSA_SIM_KEXTD", socketPath.c_str(), 1);
  readThroughDisk(state, [&reader](int32_t id, uint64_t offset, size_t size, char* buffer) {
    return reader.read(id, offset, size, buffer);
  });
  ::unsetenv("CORVESSA_SIM_KEXTD");
}

}  // namespace

BENCHMARK(BM_PreadPageCached)->Arg(128 << 10)->Arg(1 << 20)->UseRealTime();
BENCHMARK(BM_SimKextInProcess)->Arg(128 << 10)->Arg(1 << 20)->UseRealTime();
BENCHMARK(BM_CacheBackedInProcess)->Arg(128 << 10)->Arg(1 << 20)->UseRealTime();
BENCHMARK(BM_SimKextThroughDaemon)->Arg(128 << 10)->Arg(1 << 20)->UseRealTime();

BENCHMARK_MAIN();
