// Read throughput of one virtual disk whose requests a thread answers from
// memory through the controller's connection (pop a batch, one reply per
// request), in this process and through sim-kextd, against the floor: a plain
// pread of the same bytes from a page-cached file. The ratio counter of each
// disk benchmark is its throughput over that floor's, measured in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mac-utils/kext/device.h"
#include "mac-utils/kext/ioconnect.h"
#include "mac-utils/kext/kext-records.h"
#include "sim-kext/sim-kext-client.h"
#include "sim-kext/sim-kext.h"
#include "sim-kext/sim-kextd-launcher.h"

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

// Answers the disk's reads from image() until stopped: pop a batch, then one
// reply per read, built in one reusable buffer (the header, then the bytes).
class Responder {
 public:
  explicit Responder(IOConnect& connection) : m_connection(connection) {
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
        std::memcpy(reply.data() + sizeof head, image().data() + request.offset, request.length);
        const uint64_t length = std::max<uint64_t>(sizeof head + request.length, kext::kMinReadResponseBytes);
        if (m_connection.setReadResponse(reply.data(), length) != 0) m_failed = true;
      }
      std::free(batch);
    }
  }

  IOConnect& m_connection;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_failed{false};
  std::thread m_thread;
};

// Reads the disk with `read(id, offset, size, buffer)` while a Responder answers.
template <typename Read>
void readThroughDisk(benchmark::State& state, Read read) {
  const size_t size = static_cast<size_t>(state.range(0));
  image();  // built before the clock starts
  IOConnect connection;
  if (!connection.open(kext::kBundleIdV2) || connection.setBlocking() != 0) {
    state.SkipWithError("cannot open the simulated extension");
    return;
  }
  KextDevice device;
  device.initialize(kDiskBytes);
  if (connection.addDevice(&device, kext::kBundleIdV2, true) != 0) {
    state.SkipWithError("cannot add the disk");
    return;
  }
  std::vector<char> buffer(size);
  {
    Responder responder(connection);
    uint64_t offset = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      if (read(device.getDeviceId(), offset, size, buffer.data()) != 0 || responder.failed()) {
        state.SkipWithError("read failed");
        break;
      }
      offset = (offset + size) % kDiskBytes;
    }
    reportRatio(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (std::memcmp(buffer.data(), image().data() + (offset + kDiskBytes - size) % kDiskBytes, size) != 0)
      state.SkipWithError("wrong bytes");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  connection.removeDevice(device.getDeviceId());
  connection.close();
}

void BM_SimKextInProcess(benchmark::State& state) {
  ::unsetenv("CORVESSA_SIM_KEXTD");
  simkext::SimKext& simulator = simkext::SimKext::instance();
  simulator.loadBundle(kext::kBundleIdV2);
  readThroughDisk(state, [&simulator](int32_t id, uint64_t offset, size_t size, char* buffer) {
    return simulator.read(id, offset, size, buffer);
  });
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
BENCHMARK(BM_SimKextThroughDaemon)->Arg(128 << 10)->Arg(1 << 20)->UseRealTime();

BENCHMARK_MAIN();
