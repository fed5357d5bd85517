// Hit statistics of a virtual disk record, of every device cache and of the
// restore's read caches, with their printable form.
#pragma once

#include <cstdint>
#include <string>

// Requests seen and requests served. A plain value; no lock (the owner guards it).
struct Stat {
  int32_t total_count = 0;
  uint64_t total_length = 0;
  int32_t hit_count = 0;
  uint64_t hit_length = 0;

  // True when all four fields are equal.
  bool equal(const Stat& other) const;
  // "\t(total_count, total_length): (N, N)\n\t(hit_count, hit_length): (N, N)\n".
  std::string toString() const;
};

// The statistics of one cache: writes, reads and updates, and the bytes held.
struct CacheStat {
  Stat write_stat;
  Stat read_stat;
  Stat update_stat;
  int64_t usage = 0;

  // True when usage and the three Stats are equal.
  bool equal(const CacheStat& other) const;
  // read_stat's hit count over its total count; 0 when nothing was read.
  double hitRate() const;
  // The three Stats under their names, "usage: N\n" and "hit rate: R\n", R in
  // the default stream form of a double (0.75, 0.333333, 1, 0).
  std::string toString() const;
};
