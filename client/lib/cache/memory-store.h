// A store that keeps its entries in memory only (the wizard's credential store).
#pragma once

#include <map>
#include <string>

#include "cache/store.h"

namespace Cache {

// REQUIRES: external synchronisation. Not copyable.
class MemoryStore : public IStore {
 public:
  MemoryStore() = default;
  ~MemoryStore() override = default;
  MemoryStore(const MemoryStore&) = delete;
  MemoryStore& operator=(const MemoryStore&) = delete;

  // Always 0.
  int set(const std::string& key, const std::string& value) override;
  // 0 and the text when present; -1 and the empty text otherwise.
  int get(const std::string& key, std::string& value) override;

 private:
  std::map<std::string, std::string> entries_;
};

}  // namespace Cache
