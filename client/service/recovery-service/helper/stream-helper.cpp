/*
 * Implements the restore stream on the restore library and reads an image's used-block map.
 * StreamHelper holds a library stream made by create and readied by waitStream; open only records
 * the image path, and each read or getDataSize builds a fresh restorer over that path and range
 * into restorer_, which close and the destructor drop before the stream. readBlockRanges walks the
 * server's block map reply by reply with the stream's credentials, feeding data ranges into a
 * UsedBlockMap that readUsedBlockMap finishes and getImageUsedBitmap turns into a bitmap.
 */
#include "helper/stream-helper.h"

#include <algorithm>
#include <cstdlib>

#include "connection/connection-manager.h"
#include "dedup-agent/restore/block-reader.h"
#include "log/log.h"
#include "protocol/api-service/nimbra-api-service.h"
#include "protocol/exception/exception-kind.h"
#include "protocol/exception/nimbra-recovery-exception.h"
#include "quorvex/dedup-exception.h"
#include "quorvex/exception.h"
#include "quorvex/server-exception.h"

namespace {

constexpr const char* kComponent = "default_component";
namespace Restore = DedupAgent::Restore;
namespace DedupEngine = quorvex::exception::DedupEngine;

// Ranges the block reader is asked for per reply: the number the library is
// given by its callers. Its interface would take more (an int), and a
// fragmented image costs one reply per this many ranges.
constexpr int kBlockMapBatch = 10000;

// Reads the image's block map into `map` in the largest batches the library
// gives; 0, or -1 with `error` set (what was read so far stays in `map`).
int readBlockRanges(uint64_t size, const std::string& imagePath, const std::shared_ptr<Helper::Stream>& stream,
                    UsedBlockMap& map, Recovery::ClientError& error) {
  if (!stream) {
    error = Recovery::ClientError::GeneralError;
    return -1;
  }
  try {
    // The reader takes the credentials of the stream's library stream, so a throw from getAuthInfo
    // is caught below like a reader failure.
    Restore::BlockReader reader(stream->getAuthInfo(), quorvex::Path(imagePath), kBlockMapBatch);
    uint64_t offset = 0;
    for (;;) {
      // A map of many replies takes a while: a cancel or the service's stop
      // ends it between two replies.
      if (stream->interrupted()) {
        LOG_INFO(kComponent, "Stop reading used blocks because service stopped or recovery cancel");
        error = Recovery::ClientError::Canceled;
        return -1;
      }
      // Each reply gives the ranges from `offset` on and the offset to ask at next.
      auto [ranges, next] = reader.read(offset);
      if (ranges.empty()) {
        LOG_INFO(kComponent, "EOF, no data/zero at the end");
        break;
      }
      LOG_INFO(kComponent, "Get block range [%llu, %llu)", static_cast<unsigned long long>(offset),
               static_cast<unsigned long long>(size));
      bool outside = false;
      for (const auto& range : ranges) {
        LOG_DEBUG(kComponent, "block: [offset: %llu, len: %llu, isZero: %d]",
                  static_cast<unsigned long long>(range.offset), static_cast<unsigned long long>(range.length),
                  range.isZero ? 1 : 0);
        // Zero ranges hold no data, so they leave their blocks unused.
        if (range.isZero) continue;
        // What the server names outside the image is cut off (computed
        // without offset + length, which may wrap).
        if (range.offset >= size || range.length > size - range.offset) outside = true;
        // Example: with size 10000, a range at 8192 of 4096 bytes is flagged and cut to [8192,
        // 10000) by addData; one at 12000 is dropped.
        if (range.offset >= size) continue;
        map.addData(range.offset, range.length);
      }
      if (outside)
        LOG_ERROR(kComponent, "Used block map names data past the image end %llu, cut off",
                  static_cast<unsigned long long>(size));
      // An offset to continue at that reaches the image's size means the whole map has been read.
      if (next >= size) {
        LOG_INFO(kComponent, "read blocks done");
        break;
      }
      // The same request would get the same reply for ever.
      if (next <= offset) {
        LOG_ERROR(kComponent, "Used block map does not advance: continue at %llu after reading at %llu",
                  static_cast<unsigned long long>(next), static_cast<unsigned long long>(offset));
        error = Recovery::ClientError::ImageReadFailed;
        return -1;
      }
      offset = next;
    }
  } catch (const quorvex::exception::SslVerifyFailed& e) {
    // The specific kinds come first because catch clauses are tried in order; each maps to its own
    // client error, anything else to GeneralError.
    LOG_ERROR(kComponent, "SSL verify failed, certificate may expired: %s", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::ClientError::SslVerifyFailed;
    return -1;
  } catch (const quorvex::exception::server::GrpcDataLoss& e) {
    LOG_ERROR(kComponent, "grpc data loss, dedup connect failed: %s\n", e.what());
    Logger::LogException(kComponent, e);
    error = Recovery::ClientError::GrpcDataLoss;
    return -1;
  } catch (const quorvex::exception::Exception& e) {
    Logger::LogException(kComponent, e);
    error = Recovery::ClientError::GeneralError;
    return -1;
  } catch (const std::exception&) {
    error = Recovery::ClientError::GeneralError;
    return -1;
  }
  return 0;
}

}  // namespace

StreamHelper::StreamHelper(const std::string& taskId, const std::string& keyName, const std::string& token,
                           const std::string& password)
    : Helper::Stream(taskId, keyName, token, password) {
  // Set before any restorer exists, since makeRestorer hands every restorer the address of
  // options_.
  options_.threadNum.first = 8;
}

// The restorer goes before the library stream it reads from.
StreamHelper::~StreamHelper() { restorer_.reset(); }

void StreamHelper::create(const std::string& certificate, const std::string& connectionId) {
  // A repeated create keeps the stream already made, with its first certificate and connection id.
  if (stream_) return;
  ConnectionInfo connection;
  ProxyInfo proxy;
  ConnectionManager::getInstance().getConnectionInfo(connection, proxy);
  const std::optional<std::string> proxyUrl = proxy.toProxyString();

  // The DEDUP_SERVER_ADDRESS environment variable, when set, replaces the API service's base URL
  // as the server address.
  const char* override = std::getenv("DEDUP_SERVER_ADDRESS");
  const std::string address = override ? override : Nimbra::APIService::getInstance().getBaseUrl();
  const quorvex::AuthInfo credentials =
      quorvex::AuthInfo::createApplianceAgentAuthInfo("0", token, certificate, "", address, proxyUrl);
  if (!connectionId.empty()) LOG_INFO(kComponent, "connection_id: %s\n", connectionId.c_str());

  Restore::DecryptParams decrypt;
  decrypt.first = password;
  // The stream is created and then initialised; waitStream later waits on that initialisation
  // through waitInit.
  stream_ = Restore::StreamAction::create(credentials, decrypt, connectionId);
  Restore::StreamAction::init(stream_);
}

bool StreamHelper::waitStream(int waitTime, int tries) {
  if (!stream_) return false;
  for (;;) {
    // The interrupt is asked before each wait, also after a busy reply, so a cancel ends even an
    // unlimited wait.
    if (interruptCondition && interruptCondition()) {
      LOG_INFO(kComponent, "Stop restore procedure because service stopped or recovery cancel");
      throw Nimbra::Recovery::StopConditionMet("stop condition meet while wait stream");
    }
    // Trace with tries 2: wait, 1, wait, 0, return false; two unready waits in all.
    if (tries == 0) return false;
    try {
      if (Restore::StreamAction::waitInit(stream_, static_cast<uint64_t>(waitTime))) return true;
    } catch (const quorvex::exception::Exception& e) {
      if (!Nimbra::isAnyExceptionKind<DedupEngine::ServerBusy, DedupEngine::ServerBusyWrite,
                                      DedupEngine::ServerBusyRollback, DedupEngine::ServerBusyUpgrade,
                                      DedupEngine::NeedRollback>(e))
        throw;
      // The server will take the stream once it is less busy: not a try.
      LOG_ERROR(kComponent, "Failed to wait stream init: %s", e.what());
      continue;
    }
    // A negative count is never lowered, so it never reaches 0 and only readiness, an interrupt or
    // a non-busy exception ends the loop.
    if (tries > 0) --tries;
  }
}

void StreamHelper::open(const std::string& imagePath) {
  LOG_INFO(kComponent, "Create new file path %s", imagePath.c_str());
  // Only the path is kept; no server call is made here.
  path = imagePath;
}

std::unique_ptr<Restore::Restorer> StreamHelper::makeRestorer(uint64_t offset, uint64_t length) {
  return std::make_unique<Restore::Restorer>(stream_, quorvex::Path(path), offset, length, writeCallback,
                                             timeoutCallback, &options_);
}

void StreamHelper::read(uint64_t offset, uint64_t length) {
  // The previous restorer is destroyed only once the new one is built, and the new one stays in
  // restorer_ after restore returns.
  restorer_ = makeRestorer(offset, length);
  restorer_->restore();
}

uint64_t StreamHelper::getDataSize(uint64_t offset, uint64_t length) {
  try {
    restorer_ = makeRestorer(offset, length);
    // Like read, this replaces restorer_.
    return restorer_->getDataSize();
  } catch (const std::exception& e) {
    LOG_ERROR(kComponent, "Get data size in range [%llu, %llu] threw exception: %s",
              static_cast<unsigned long long>(offset), static_cast<unsigned long long>(length), e.what());
    // 0 is also what a range without data gives, so a caller cannot tell a failure from no data.
    return 0;
  }
}

void StreamHelper::keepAlive() {
  try {
    Restore::StreamAction::keepAlive(stream_);
  } catch (const std::exception& e) {
    // Errors are swallowed so a periodic caller keeps going.
    LOG_ERROR(kComponent, "Keep alive threw exception: %s", e.what());
  }
}

quorvex::AuthInfo StreamHelper::getAuthInfo() { return Restore::StreamAction::getAuthInfo(stream_); }

void StreamHelper::close() {
  // The restorer goes first, as in the destructor, since it reads from the stream.
  restorer_.reset();
  stream_.reset();
  path.clear();
}

// Depends only on the path: a created stream without open is not open, and close makes it false.
bool StreamHelper::isOpen() const { return !path.empty(); }

namespace Helper {

Stream* createStream(const std::string& taskId, const std::string& keyName, const std::string& token,
                     const std::string& password) {
  return new StreamHelper(taskId, keyName, token, password);
}

int readUsedBlockMap(uint64_t size, const std::string& imagePath, const std::shared_ptr<Stream>& stream,
                     UsedBlockMap& map, Recovery::ClientError& error) {
  // Assigning a fresh map drops whatever the caller's map held.
  map = UsedBlockMap(size);
  const int result = readBlockRanges(size, imagePath, stream, map, error);
  // Finished even after a failure, so the ranges read so far are sorted and queryable.
  map.finish();
  return result;
}

int getImageUsedBitmap(uint64_t size, const std::string& imagePath, const std::shared_ptr<Stream>& stream,
                       BitmapInfo& bitmap, Recovery::ClientError& error) {
  UsedBlockMap map(size);
  const int result = readUsedBlockMap(size, imagePath, stream, map, error);
  // The bitmap is built even on failure, holding the blocks read so far.
  bitmap = map.usedBitmap();
  return result;
}

}  // namespace Helper
