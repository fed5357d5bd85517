/*
 * Keeps entries in an ordered map; get clears the output first, so a miss leaves the empty text.
 */
#include "cache/memory-store.h"

namespace Cache {

int MemoryStore::set(const std::string& key, const std::string& value) {
  entries_[key] = value;
  return 0;
}

int MemoryStore::get(const std::string& key, std::string& value) {
  value.clear();
  auto it = entries_.find(key);
  if (it == entries_.end()) return -1;
  value = it->second;
  return 0;
}

}  // namespace Cache
