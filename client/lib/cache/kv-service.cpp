/*
 * Hands out one process-wide service that forwards set and get to its owned store under one mutex,
 * refusing empty keys and any call made before a store is given.
 */
#include "cache/kv-service.h"

namespace Cache {

KVService* KVService::getInstance() {
  static KVService instance;
  return &instance;
}

int KVService::initialize(IStore* store) {
  std::lock_guard<std::mutex> guard(lock_);
  store_.reset(store);
  return 0;
}

int KVService::set(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!store_ || key.empty()) return -1;
  return store_->set(key, value);
}

int KVService::get(const std::string& key, std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!store_ || key.empty()) return -1;
  return store_->get(key, value);
}

}  // namespace Cache
