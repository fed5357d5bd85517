// Cost of one hit and one miss of the device caches and the in-memory read
// cache at 10^3, 10^5 and 10^6 cached ranges. The baseline is the same cache at
// 10^3 ranges, measured in the same run: the "vs_1e3" counter shows how a
// lookup's cost grows with the number of ranges.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cache/read-cache.h"
#include "mac-utils/kext/cache/interval-cache.h"
#include "mac-utils/kext/cache/lru-cache.h"
#include "tests/support/temp-dir.h"

namespace {

constexpr uint64_t kRange = 4096;
constexpr uint64_t kStride = 2 * kRange;  // a gap after every range: misses land there

TempDir& folder() {
  static TempDir dir("cache-bench");
  return dir;
}

// Per-lookup seconds at 10^3 ranges, by benchmark name, for the growth counters.
std::map<std::string, double>& baseline() {
  static std::map<std::string, double> seconds;
  return seconds;
}

template <typename Lookup>
void measure(benchmark::State& state, const std::string& name, uint64_t count, Lookup lookup) {
  uint64_t i = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Spread over the ranges so that the first ones are not favoured.
    if (!lookup((i * 7919) % count)) {
      state.SkipWithError("unexpected answer");
      return;
    }
    ++i;
  }
  const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  if (count == 1000) baseline()[name] = each;
  auto base = baseline().find(name);
  if (base != baseline().end() && base->second > 0) state.counters["vs_1e3"] = each / base->second;
}

void BM_IntervalCache(benchmark::State& state) {
  const uint64_t count = static_cast<uint64_t>(state.range(0));
  const bool hit = state.range(1) != 0;
  IntervalCache cache(folder() / "interval_index", folder() / "interval_data");
  std::vector<std::pair<uint64_t, uint64_t>> ranges;
  for (uint64_t r = 0; r < count; ++r) ranges.emplace_back(r * kStride, kRange);
  cache.setIntervals(ranges);
  if (cache.initDataFile() != 0) {
    state.SkipWithError("no data file");
    return;
  }
  std::vector<char> buffer(512);
  uint64_t out = 0;
  measure(state, hit ? "interval hit" : "interval miss", count, [&](uint64_t r) {
    const uint64_t offset = r * kStride + (hit ? 0 : kRange);
    return cache.readRange(offset, 512, 512, out, buffer.data()) == (hit ? 1 : 0);
  });
}

void BM_LRUCache(benchmark::State& state) {
  const uint64_t count = static_cast<uint64_t>(state.range(0));
  const bool hit = state.range(1) != 0;
  // The index is written directly: a million range files would measure the
  // file system, not the look-up. Only the ranges a hit reads get a file.
  const std::string index = folder() / "lru_index", data = folder() / "lru_data";
  std::filesystem::create_directories(data);
  std::string records(count * 16, '\0');
  for (uint64_t r = 0; r < count; ++r) {
    const uint64_t start = r * kStride;
    std::memcpy(&records[r * 16], &start, 8);
    std::memcpy(&records[r * 16 + 8], &kRange, 8);
  }
  std::ofstream(index, std::ios::binary | std::ios::trunc) << records;
  LRUCache cache(index, data);
  cache.setMaxUsage(UINT64_MAX);
  if (cache.openIndexFile() != 0) {
    state.SkipWithError("index not loaded");
    return;
  }
  const std::string bytes(kRange, 'l');
  std::vector<char> buffer(512);
  uint64_t out = 0;
  measure(state, hit ? "lru hit" : "lru miss", count, [&](uint64_t r) {
    const uint64_t start = r * kStride;
    if (hit) {
      const std::string file = data + "/" + std::to_string(start) + "_" + std::to_string(kRange);
      if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary) << bytes;
    }
    return cache.readRange(start + (hit ? 0 : kRange), 512, 512, out, buffer.data()) == (hit ? 1 : 0);
  });
  std::filesystem::remove_all(data);
}

void BM_ReadCache(benchmark::State& state) {
  const uint64_t count = static_cast<uint64_t>(state.range(0));
  const bool hit = state.range(1) != 0;
  ReadCache cache(0);
  const std::string bytes(kRange, 'r');
  for (uint64_t r = 0; r < count; ++r) cache.update(Interval(r * kStride, r * kStride + kRange, bytes.data()));
  Interval read(0, 512);
  measure(state, hit ? "read-cache hit" : "read-cache miss", count, [&](uint64_t r) {
    const uint64_t offset = r * kStride + (hit ? 0 : kRange);
    read.setStartOffset(offset);
    read.setEndOffset(offset + 512);
    return cache.read(read) == (hit ? 1 : 0);
  });
}

void counts(benchmark::internal::Benchmark* b) {
  for (int hit : {1, 0})
    for (int64_t count : {1000, 100000, 1000000}) b->Args({count, hit});
}

}  // namespace

BENCHMARK(BM_IntervalCache)->Apply(counts);
BENCHMARK(BM_LRUCache)->Apply(counts);
BENCHMARK(BM_ReadCache)->Apply(counts);

BENCHMARK_MAIN();
