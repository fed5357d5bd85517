// The string-to-string store interface under the key/value and credential services.
#pragma once

#include <string>

namespace Cache {

// Implementations take no lock: their owner serialises every call.
class IStore {
 public:
  virtual ~IStore() = default;
  // Stores `value` under `key`, replacing an earlier value. 0 on success, -1 on failure.
  virtual int set(const std::string& key, const std::string& value) = 0;
  // 0 and the stored text in `value` when `key` is present; -1 otherwise (stores
  // then leave the empty text in `value`).
  virtual int get(const std::string& key, std::string& value) = 0;
};

}  // namespace Cache
