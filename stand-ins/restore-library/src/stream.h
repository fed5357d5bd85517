// The stream object behind the opaque handle.
#pragma once

#include <atomic>
#include <memory>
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

  const quorvex::AuthInfo credentials;
  const DecryptParams decrypt;
  const std::string connectionId;
  std::atomic<bool> initialised{false};
};

// The stream behind `stream`; throws InvalidArgument for a null handle.
Stream& checked(const std::shared_ptr<Stream>& stream);

}  // namespace Restore
}  // namespace DedupAgent
