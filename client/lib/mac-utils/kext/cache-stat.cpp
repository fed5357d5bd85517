/*
 * Compares cache statistics field by field and formats them for logs. CacheStat combines three
 * Stat values with a usage figure and computes a read hit rate from read_stat.
 */
#include "mac-utils/kext/cache-stat.h"

#include <cstdio>
#include <sstream>

bool Stat::equal(const Stat& other) const {
  return total_count == other.total_count && total_length == other.total_length && hit_count == other.hit_count &&
         hit_length == other.hit_length;
}

std::string Stat::toString() const {
  char text[1000];
  // 1000 bytes is well above the longest result (two 32-bit and two 64-bit decimal numbers plus
  // fixed text), so snprintf never truncates here.
  std::snprintf(text, sizeof text, "\t(total_count, total_length): (%d, %llu)\n\t(hit_count, hit_length): (%d, %llu)\n",
                total_count, static_cast<unsigned long long>(total_length), hit_count,
                static_cast<unsigned long long>(hit_length));
  return text;
}

bool CacheStat::equal(const CacheStat& other) const {
  return usage == other.usage && write_stat.equal(other.write_stat) && read_stat.equal(other.read_stat) &&
         update_stat.equal(other.update_stat);
}

double CacheStat::hitRate() const {
  // Guards against division by zero when nothing has been read. Otherwise, for example, 3 hits out
  // of 4 reads gives 0.75.
  if (read_stat.total_count == 0) return 0;
  return static_cast<double>(read_stat.hit_count) / static_cast<double>(read_stat.total_count);
}

std::string CacheStat::toString() const {
  std::ostringstream text;
  text << "write_stat:\n" << write_stat.toString() << "read_stat:\n" << read_stat.toString() << "update_stat:\n"
       << update_stat.toString() << "usage: " << usage << "\n"
       << "hit rate: " << hitRate() << "\n";
  return text.str();
}
