// The stream object behind the opaque handle.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "dedup-agent/restore/options.h"
#include "image-source.h"
#include "quorvex/auth-info.h"

namespace DedupAgent {
namespace Restore {

class Stream {
 public:
  Stream(quorvex::AuthInfo credentials, DecryptParams decrypt, std::string connectionId)
      : credentials(std::move(credentials)), decrypt(std::move(decrypt)), connectionId(std::move(connectionId)) {}

  // Where the stream's images come from, made on first use and kept for the
  // stream's life: its connections serve every restorer of the stream.
  // Throws NetworkError for an address of no known kind. Thread-safe.
  std::shared_ptr<ImageSource> source();

  const quorvex::AuthInfo credentials;
  const DecryptParams decrypt;
  const std::string connectionId;
  std::atomic<bool> initialised{false};

 private:
  std::mutex mutex_;
  std::shared_ptr<ImageSource> source_;
};

// The stream behind `stream`; throws InvalidArgument for a null handle.
Stream& checked(const std::shared_ptr<Stream>& stream);

}  // namespace Restore
}  // namespace DedupAgent
