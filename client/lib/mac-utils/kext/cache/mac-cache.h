// The abstract device cache of a cache-backed virtual disk. The disk record
// offers every write, read, update and check to its caches in order.
//
// Results: 0 done, negative failure; readRange answers 1 (served), 0 (not held)
// or negative. A cache is deleted through its concrete type (its owner keeps a
// typed pointer), so the interface has no virtual destructor. Not thread-safe:
// the owning record serialises its calls.
#pragma once

#include <cstdint>
#include <string>

#include "mac-utils/kext/cache-stat.h"

class MacCache {
 public:
  // The device wrote `length` bytes at `offset`.
  virtual int write(uint64_t offset, uint64_t length, const char* data) = 0;
  // The device reads `length` bytes at `offset`: 1 with up to `maxLength` bytes
  // from `offset` placed in `buffer` and their count in `outLength` when the
  // whole range is held; 0 (nothing touched) when it is not.
  virtual int readRange(uint64_t offset, uint64_t length, uint64_t maxLength, uint64_t& outLength,
                        char* buffer) = 0;
  // The device offers `length` bytes at `offset` to be kept.
  virtual int update(uint64_t offset, uint64_t length, const char* data) = 0;
  // Compares what the cache holds with the image file at `imagePath`.
  virtual int check(std::string imagePath) = 0;
  // Short description whose first line is the class name and "\n".
  virtual std::string toString() = 0;
  // Listing of what the cache holds.
  virtual std::string toDetailString() = 0;

  // The size of the disk the cache belongs to. Ranges past it, from a caller
  // or from an index file, are refused. Unset: no bound but the 64-bit one.
  void setDeviceSize(uint64_t bytes) { m_device_size = bytes; }
  uint64_t deviceSize() const { return m_device_size; }

  // The printable form of the cache's statistics.
  std::string statToString() const { return m_stat.toString(); }
  const CacheStat& stat() const { return m_stat; }

 protected:
  MacCache() = default;
  ~MacCache() = default;
  MacCache(const MacCache&) = default;
  MacCache& operator=(const MacCache&) = default;

  // The convention of every cache: a null pointer is refused (logged, false)
  // and counts nothing; else the call counts in the totals of write_stat or
  // read_stat.
  bool acceptWrite(const char* data, uint64_t length);
  bool acceptRead(const char* buffer, uint64_t length);

  // Whether [offset, offset + length) lies on the disk (no 64-bit wrap).
  bool onDisk(uint64_t offset, uint64_t length) const {
    return offset <= m_device_size && length <= m_device_size - offset;
  }

  // Adds `bytes` to the bytes held: false (nothing added) when the sum would
  // not fit the signed usage, which only a damaged index can ask for.
  bool addUsage(uint64_t bytes) {
    if (m_stat.usage < 0 || bytes > static_cast<uint64_t>(INT64_MAX - m_stat.usage)) return false;
    m_stat.usage += static_cast<int64_t>(bytes);
    return true;
  }

  CacheStat m_stat;
  uint64_t m_device_size = UINT64_MAX;
};
