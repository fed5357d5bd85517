// Loads a stored index file into one of the device caches and uses what it
// names: the first byte picks the cache (small-write, LRU or interval) and
// whether a data file of 64 KiB is opened after it; the rest is the index
// file. A damaged index must be refused or kept within the disk and the data
// file: no overflow, no read or write outside them, a usage that stays
// between 0 and the sum it counts.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "mac-utils/kext/cache/interval-cache.h"
#include "mac-utils/kext/cache/lru-cache.h"
#include "mac-utils/kext/cache/small-write-cache.h"

namespace {

constexpr uint64_t kDataBytes = 64 * 1024;

std::string& folder() {
  static std::string path = [] {
    char name[] = "/tmp/device-cache-index-fuzz-XXXXXX";
    const char* made = mkdtemp(name);
    const std::string base = made ? made : "/tmp";
    ::mkdir((base + "/lru_data_folder").c_str(), 0700);
    return base;
  }();
  return path;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

void makeDataFile(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return;
  std::fclose(file);
  if (truncate(path.c_str(), static_cast<off_t>(kDataBytes)) != 0) return;
}

// The usage (or the data length) is the sum of the lengths held: a sum that
// wrapped or passed the signed usage means the index was trusted too far.
template <typename Lengths>
void checkSum(const Lengths& lengths, uint64_t counted) {
  unsigned __int128 sum = 0;
  for (uint64_t length : lengths) sum += length;
  if (sum != counted || sum > static_cast<unsigned __int128>(INT64_MAX)) __builtin_trap();
}

// Reads and writes a few bytes at the start of each range the cache holds.
template <typename Ranges>
void useRanges(MacCache& cache, const Ranges& ranges) {
  std::vector<char> buffer(4096, 'f');
  int used = 0;
  for (const auto& [offset, length] : ranges) {
    if (++used > 8) break;
    const uint64_t take = length < buffer.size() ? length : buffer.size();
    uint64_t out = 0;
    cache.readRange(offset, take, buffer.size(), out, buffer.data());
    if (out > buffer.size()) __builtin_trap();
    cache.write(offset, take, buffer.data());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const bool withData = (choice & 4) != 0;
  const std::string index = folder() + "/index";
  const std::string dataPath = folder() + "/data";
  writeFile(index, data + 1, size - 1);
  if (withData) makeDataFile(dataPath);

  switch (choice % 3) {
    case 0: {
      SmallWriteCache cache(index, dataPath);
      if (cache.openIndexFile() == 0) {
        std::vector<uint64_t> lengths;
        for (const auto& range : cache.getIntervals()) lengths.push_back(range.second);
        checkSum(lengths, static_cast<uint64_t>(cache.stat().usage));
        if (withData && cache.openDataFile() == 0) useRanges(cache, cache.getIntervals());
      }
      if (cache.stat().usage < 0) __builtin_trap();
      break;
    }
    case 1: {
      // Resumed as the device resumes it: before the disk's size is known.
      LRUCache cache(index, folder() + "/lru_data_folder");
      if (cache.openIndexFile() == 0) {
        std::vector<char> bytes(1024, 'u');
        cache.update(0, bytes.size(), bytes.data());
        uint64_t out = 0;
        cache.readRange(0, 512, bytes.size(), out, bytes.data());
        if (out > bytes.size()) __builtin_trap();
      }
      if (cache.stat().usage < 0) __builtin_trap();
      break;
    }
    default: {
      IntervalCache cache(index, dataPath);
      if (cache.openIndexFile() == 0) {
        std::vector<uint64_t> lengths;
        std::vector<std::pair<uint64_t, uint64_t>> ranges;
        for (const IntervalInfo& interval : cache.intervals()) {
          lengths.push_back(interval.length);
          ranges.emplace_back(interval.offset, interval.length);
        }
        checkSum(lengths, cache.dataLength());
        if (withData && cache.openDataFile() == 0) useRanges(cache, ranges);
      }
      if (cache.stat().usage < 0) __builtin_trap();
      break;
    }
  }
  return 0;
}
