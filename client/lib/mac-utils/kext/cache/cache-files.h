// File steps shared by the device caches.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <list>
#include <string>

// One cached range of the disk.
struct CacheInterval {
  uint64_t start = 0;
  uint64_t length = 0;
};

namespace kextcache {

// Reads the whole index file at `path` into `bytes` with one read. -1 on
// failure, logged as "openIndexFile: fopen failed, %d\n", "openIndexFile:
// fseek failed, %d\n" or "openIndexFile: fread failed, rc = %d, errno = %d\n",
// and for a file longer than 1 GiB, which no cache writes.
int readIndexFile(const std::string& path, std::string& bytes);

// Positions `file` at `position` from its start; false when that fails or the
// position does not fit a file offset.
bool seekTo(FILE* file, uint64_t position);

// Writes the ranges to the index file at `path` as 16-byte records (start,
// length; unsigned 64-bit little-endian) in list order, replacing the file
// whole so that a crash never leaves it torn. -1 (logged as "flushIndexFile:
// fwrite failed, ...") on failure.
int writeRangeIndex(const std::string& path, const std::list<CacheInterval>& ranges);

// Writes `count` bytes of `data` at `position` of `file`. False on failure,
// logged as "fseek to %llu failed" or "write: fwrite not match ...".
bool writePiece(FILE* file, uint64_t position, const char* data, uint64_t count);
// Reads `count` bytes at `position` of `file` into `buffer`. False on failure,
// logged as "<seekCall> to %llu failed" or "read: fread not match ...".
bool readPiece(FILE* file, uint64_t position, char* buffer, uint64_t count, const char* seekCall = "fseek");

// Reads the 16-byte range records of the index file at `path` in file order,
// handing each to `accept`, which refuses a record by returning false (it logs
// why). -1 when the file cannot be read, a record is torn ("openIndexFile: last
// section size not match\n") or refused; the records accepted before stay.
int readRangeIndex(const std::string& path, const std::function<bool(const CacheInterval&)>& accept);

}  // namespace kextcache
