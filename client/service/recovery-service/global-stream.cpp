/*
 * Keeps one shared restore stream behind a mutex: setup replaces it, get hands out a shared
 * reference and teardown drops it.
 */
#include "global-stream.h"

#include "helper/stream-helper.h"

GlobalStream* GlobalStream::getInstance() {
  static GlobalStream instance;
  return &instance;
}

std::shared_ptr<Helper::Stream> GlobalStream::setup(const std::string& accountId, const std::string& keyName,
                                                    const std::string& accessToken, const std::string& password) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Resetting drops only this reference; a holder that called get earlier keeps using the old
  // stream.
  stream_.reset(Helper::createStream(accountId, keyName, accessToken, password));
  return stream_;
}

std::shared_ptr<Helper::Stream> GlobalStream::get() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stream_;
}

void GlobalStream::teardown() {
  std::lock_guard<std::mutex> lock(mutex_);
  stream_.reset();
}
