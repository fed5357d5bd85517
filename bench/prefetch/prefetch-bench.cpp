// Prefetch write throughput into the sparse prefetch file, fed by an in-memory
// stream of pieces as the restore library delivers them (1 MiB data pieces,
// the first of each run 1000 bytes short so later ones start off the block
// boundaries, and one zero-range piece per hole), against plain sequential
// pwrite of the same data bytes into a plain file (the baseline), and against
// pwrite of every byte, holes written as zeros. Reported per run: the
// throughput ratio to the baseline, and the prefetch file's allocated size
// against its data size.
//
// The files go to $CORVESSA_BENCH_DIR, else /var/tmp (a disk, not tmpfs).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <mutex>
#include <vector>

#include "dedup-agent/restore/read-result.h"
#include "file/nimbra-sparse-file.h"

namespace {

using DedupAgent::Restore::ReadResult;
using Clock = std::chrono::steady_clock;

constexpr uint64_t MiB = 1 << 20;
constexpr uint64_t kImage = 1024 * MiB;  // logical size
constexpr uint64_t kStride = 64 * MiB;   // each stride: data, then a hole
constexpr uint64_t kDataRun = 16 * MiB;
constexpr uint64_t kPiece = 1 * MiB;
constexpr uint64_t kShortFirst = kPiece - 1000;

std::string folder() {
  const char* dir = std::getenv("CORVESSA_BENCH_DIR");
  return dir ? dir : "/var/tmp";
}

// The pieces of the whole image, in order.
std::vector<ReadResult> pieces(const char* data) {
  std::vector<ReadResult> out;
  for (uint64_t stride = 0; stride < kImage; stride += kStride) {
    uint64_t pos = stride;
    bool first = true;
    while (pos < stride + kDataRun) {
      const uint64_t length = std::min(first ? kShortFirst : kPiece, stride + kDataRun - pos);
      out.push_back(ReadResult{data, pos, length, ReadResult::Data});
      pos += length;
      first = false;
    }
    out.push_back(ReadResult{nullptr, pos, stride + kStride - pos, ReadResult::Zero});
  }
  return out;
}

uint64_t allocated(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return static_cast<uint64_t>(st.st_blocks) * 512;
}

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One pass of the prefetch path: the ready bitmap, the sparse file, one lock
// per piece. Returns the seconds taken and the file's allocated bytes.
double prefetchPass(const std::vector<ReadResult>& stream, const std::string& path, uint64_t& allocatedBytes) {
  zadedodidiz::NimbraSparseFile file;
  BitmapInfo bitmap(kImage / 4096 / 8, 4096);
  if (file.open(path, kImage, bitmap) != 0) return -1;
  std::mutex mutex;
  const auto start = Clock::now();
  for (const ReadResult& piece : stream) {
    std::lock_guard<std::mutex> lock(mutex);
    if (piece.type == ReadResult::Zero)
      file.markZeroRange(piece.offset, piece.length);
    else
      file.write(piece.data, piece.offset, piece.length);
  }
  const double taken = seconds(start);
  allocatedBytes = allocated(path);
  file.close();
  return taken;
}

// One pass of plain sequential pwrite into a new file: the data pieces only,
// or with `everyByte` the holes too, written as zeros.
double pwritePass(const std::vector<ReadResult>& stream, const std::string& path, bool everyByte) {
  static const std::vector<char> zeros(kPiece, 0);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return -1;
  const auto start = Clock::now();
  for (const ReadResult& piece : stream) {
    if (piece.type == ReadResult::Data) {
      benchmark::DoNotOptimize(pwrite(fd, piece.data, piece.length, piece.offset));
      continue;
    }
    for (uint64_t done = 0; everyByte && done < piece.length;) {
      const uint64_t n = std::min(kPiece, piece.length - done);
      benchmark::DoNotOptimize(pwrite(fd, zeros.data(), n, piece.offset + done));
      done += n;
    }
  }
  const double taken = seconds(start);
  ::close(fd);
  ::unlink(path.c_str());
  return taken;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The machine's disk is shared, so each figure is the median of the runs, and
// the three passes take turns going first.
void BM_PrefetchWriteVsPwrite(benchmark::State& state) {
  const std::vector<char> data(kPiece, 'd');
  const std::vector<ReadResult> stream = pieces(data.data());
  uint64_t dataBytes = 0;
  for (const ReadResult& piece : stream)
    if (piece.type == ReadResult::Data) dataBytes += piece.length;
  const std::string sparsePath = folder() + "/corvessa-bench-sparse.img";
  const std::string plainPath = folder() + "/corvessa-bench-plain.img";
  std::vector<double> prefetch, plain, everyByte;
  uint64_t sparseAllocated = 0;
  int turn = 0;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      switch ((turn + i) % 3) {
        case 0: prefetch.push_back(prefetchPass(stream, sparsePath, sparseAllocated)); break;
        case 1: plain.push_back(pwritePass(stream, plainPath, false)); break;
        default: everyByte.push_back(pwritePass(stream, plainPath, true)); break;
      }
    }
    ++turn;
  }
  const double p = median(prefetch), d = median(plain), e = median(everyByte);
  if (p <= 0 || d <= 0 || e <= 0) {
    state.SkipWithError("cannot write the bench files");
    return;
  }
  const double mib = static_cast<double>(dataBytes) / MiB;
  state.counters["prefetch_MiBps"] = mib / p;
  state.counters["pwrite_data_MiBps"] = mib / d;
  state.counters["ratio_to_pwrite_data"] = d / p;
  state.counters["ratio_to_pwrite_every_byte"] = e / p;
  state.counters["data_MiB"] = mib;
  state.counters["allocated_MiB"] = static_cast<double>(sparseAllocated) / MiB;
  state.counters["allocated_over_data"] = static_cast<double>(sparseAllocated) / static_cast<double>(dataBytes);
}
BENCHMARK(BM_PrefetchWriteVsPwrite)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

BENCHMARK_MAIN();
