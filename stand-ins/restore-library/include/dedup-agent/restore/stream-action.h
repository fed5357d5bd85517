// Stand-in for the restore library's stream: one open restore stream on a
// backup server, through which byte ranges of backed-up images are read.
//
// Where the images come from is the credentials' server address:
//   file:///folder         images are files below the folder, read directly;
//                          holes in them (sparse files) are zero ranges
//   https://host[:port]    the backup-server stand-in's image endpoint
// A folder may hold a file ".password": reads then need that encryption
// password. Fault knobs for tests: dedup-agent/restore/test-hooks.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dedup-agent/restore/options.h"
#include "quorvex/auth-info.h"

namespace DedupAgent {
namespace Restore {

// Opaque; shared by the stream's holders and its restorers.
class Stream;

// Every operation takes a stream made by create(); a null stream throws
// quorvex::exception::InvalidArgument. Thread-safe: keepAlive may run while a
// restorer of the same stream reads.
class StreamAction {
 public:
  // A new stream to the credentials' server; nothing is contacted yet.
  static std::shared_ptr<Stream> create(const quorvex::AuthInfo& credentials, const DecryptParams& decrypt,
                                        const std::string& connectionId);
  // Starts the stream's set-up.
  static void init(const std::shared_ptr<Stream>& stream);
  // True once the stream is ready (false before init). Throws the kit's
  // kinds: DedupEngine::ServerBusy and its relatives while the server is
  // busy (try again), NetworkError when the server cannot be reached,
  // SslVerifyFailed when its certificate is refused, and the injected faults.
  // `waitTime` is in milliseconds.
  static bool waitInit(const std::shared_ptr<Stream>& stream, uint64_t waitTime);
  // Tells the server the stream is still in use.
  static void keepAlive(const std::shared_ptr<Stream>& stream);
  // The credentials the stream was made with.
  static quorvex::AuthInfo getAuthInfo(const std::shared_ptr<Stream>& stream);
  // From now on, for the whole process, every transfer and wait ends with
  // quorvex::exception::Cancel at its next step (the service's shut-down).
  static void enableTransferAborted();
};

}  // namespace Restore
}  // namespace DedupAgent
