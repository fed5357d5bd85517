/*
 * Shared entry step each concrete cache runs first in write and readRange: a null pointer is
 * logged and refused before anything is counted; otherwise one call and its requested length join
 * the totals.
 */
#include "mac-utils/kext/cache/mac-cache.h"

#include "log/log.h"

namespace {
constexpr const char* kComponent = "default_component";
}

bool MacCache::acceptWrite(const char* data, uint64_t length) {
  if (!data) {
    LOG_ERROR(kComponent, "Get write for cache but buffer is null, please check usage");
    return false;
  }
  m_stat.write_stat.total_count++;
  m_stat.write_stat.total_length += length;
  return true;
}

bool MacCache::acceptRead(const char* buffer, uint64_t length) {
  if (!buffer) {
    LOG_ERROR(kComponent, "Get read for cache but buffer is null, please check usage");
    return false;
  }
  m_stat.read_stat.total_count++;
  m_stat.read_stat.total_length += length;
  return true;
}
