// Marking a whole image's range in its used-block map: 10 GiB at 4 KiB blocks.
#include <benchmark/benchmark.h>

#include <vector>

#include "utility/bitmap.h"

namespace {

constexpr unsigned long long kRange = 10ULL << 30;
constexpr int kBlockSize = 4096;
constexpr int kBitmapBytes = static_cast<int>(kRange / kBlockSize / 8);

void BM_MarkIntervalUsed10GiB(benchmark::State& state) {
  std::vector<char> bitmap(kBitmapBytes, 0);
  for (auto _ : state) {
    // Unaligned ends, so both partial bytes are worked as well as the middle.
    markIntervalUsed(kBlockSize, kBitmapBytes, bitmap.data(), 4095, kRange - 8192);
    benchmark::DoNotOptimize(bitmap.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kRange));
}
BENCHMARK(BM_MarkIntervalUsed10GiB)->Unit(benchmark::kMicrosecond);

void BM_MarkIntervalUnUsed10GiB(benchmark::State& state) {
  std::vector<char> bitmap(kBitmapBytes, static_cast<char>(0xFF));
  for (auto _ : state) {
    markIntervalUnUsed(kBlockSize, kBitmapBytes, bitmap.data(), 4095, kRange - 8192);
    benchmark::DoNotOptimize(bitmap.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kRange));
}
BENCHMARK(BM_MarkIntervalUnUsed10GiB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
