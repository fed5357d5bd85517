// Stand-in for the restore library's reader of one byte range of an image.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dedup-agent/restore/options.h"
#include "dedup-agent/restore/read-result.h"
#include "quorvex/path.h"

namespace DedupAgent {
namespace Restore {

class Stream;

class Restorer {
 public:
  using WriteFunction = std::function<void(const ReadResult&)>;
  using TimeoutFunction = std::function<void()>;

  // Reads [offset, offset + length) of the image at `imagePath` on `stream`.
  // `options` may be null; its threadNum.first is how many requests may be
  // in flight at once (4 without options).
  Restorer(std::shared_ptr<Stream> stream, const quorvex::Path& imagePath, uint64_t offset, uint64_t length,
           WriteFunction write, TimeoutFunction timeout, const ExtraOpt* options);
  ~Restorer();
  Restorer(const Restorer&) = delete;
  Restorer& operator=(const Restorer&) = delete;

  // Delivers the range to `write` in order, in pieces: Data pieces of a
  // bounded size for bytes the image holds, one Zero piece per hole and for
  // the part past the image's end (holes are never sent as zero bytes), and
  // last a FileEnd piece at the range's end. The data is read ahead over the
  // stream's connections, at most threadNum requests (of at most a few MiB)
  // at once, but both callbacks run only on the calling thread. While the
  // server sends nothing (a stall, a piece held back, no reply for a second)
  // it calls `timeout` every 10 ms. Exceptions of the callbacks pass out
  // unchanged, once the reads in flight have ended; the library's own
  // failures are the kit's kinds (InvalidDecryptPassword, ImgNotFound,
  // Cancel, NetworkError, ... and the injected faults), thrown after the
  // pieces before the failure were delivered.
  void restore();

  // Bytes of the range that the image holds (holes and the part past its end
  // excluded). Throws as restore() does.
  uint64_t getDataSize();

 private:
  std::shared_ptr<Stream> stream_;
  std::string imagePath_;
  uint64_t offset_;
  uint64_t length_;
  WriteFunction write_;
  TimeoutFunction timeout_;
  int threads_;
};

}  // namespace Restore
}  // namespace DedupAgent
