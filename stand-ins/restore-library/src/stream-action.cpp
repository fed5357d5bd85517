/*
 * Thin entry points over a shared Stream handle: create builds it, init marks it initialised, and
 * waitInit reports false until then, after which it probes the stream's image source. Every call
 * except create and enableTransferAborted rejects a null handle through checked.
 */
#include "dedup-agent/restore/stream-action.h"

#include "knobs.h"
#include "quorvex/exception.h"
#include "stream.h"

namespace DedupAgent {
namespace Restore {

Stream& checked(const std::shared_ptr<Stream>& stream) {
  if (!stream) throw quorvex::exception::InvalidArgument("no restore stream");
  return *stream;
}

std::shared_ptr<ImageSource> Stream::source() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Under the lock, the first caller makes the source and every later caller, concurrent or not,
  // gets the same pointer; if makeImageSource throws, source_ stays empty and the next call tries
  // again.
  if (!source_) source_ = makeImageSource(credentials);
  return source_;
}

std::shared_ptr<Stream> StreamAction::create(const quorvex::AuthInfo& credentials, const DecryptParams& decrypt,
                                             const std::string& connectionId) {
  return std::make_shared<Stream>(credentials, decrypt, connectionId);
}

void StreamAction::init(const std::shared_ptr<Stream>& stream) { checked(stream).initialised = true; }

bool StreamAction::waitInit(const std::shared_ptr<Stream>& stream, uint64_t /*waitTime*/) {
  Stream& s = checked(stream);
  // Tested before the initialised flag, so an aborted transfer throws even for a stream that is
  // not yet initialised.
  if (knobs::transferAborted()) throw quorvex::exception::Cancel("transfer aborted");
  if (!s.initialised) return false;
  knobs::maybeThrow(testing::Stage::WaitInit);
  s.source()->probe();
  return true;
}

void StreamAction::keepAlive(const std::shared_ptr<Stream>& stream) {
  checked(stream);
  knobs::countKeepAlive();
  knobs::maybeThrow(testing::Stage::KeepAlive);
}

quorvex::AuthInfo StreamAction::getAuthInfo(const std::shared_ptr<Stream>& stream) {
  return checked(stream).credentials;
}

void StreamAction::enableTransferAborted() { knobs::setTransferAborted(); }

}  // namespace Restore
}  // namespace DedupAgent
