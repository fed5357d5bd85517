// The one restore stream the restore job and the image pipeline's read/write
// stage share.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "helper/stream.h"

// Process-wide; every operation takes its own mutex (never the restore
// state's), so a get waits until a stream being set up is in place. A stream
// lives until its last holder lets it go.
class GlobalStream {
 public:
  static GlobalStream* getInstance();

  // Creates a new stream for the restore task (account id text), the
  // credential-store key name of the device key, the access token and the
  // encryption password, keeps it in place of any earlier one and returns it.
  // What the stream library throws passes to the caller, nothing changed.
  std::shared_ptr<Helper::Stream> setup(const std::string& accountId, const std::string& keyName,
                                        const std::string& accessToken, const std::string& password);
  // The stream kept; empty when none is set up.
  std::shared_ptr<Helper::Stream> get();
  // Lets the kept stream go.
  void teardown();

 private:
  GlobalStream() = default;
  std::mutex mutex_;
  std::shared_ptr<Helper::Stream> stream_;
};
