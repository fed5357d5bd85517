// The restore stream over the restore library, and the image's used-block map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/client-error.h"
#include "dedup-agent/restore/options.h"
#include "dedup-agent/restore/restorer.h"
#include "dedup-agent/restore/stream-action.h"
#include "helper/stream.h"
#include "helper/used-block-map.h"
#include "utility/bitmap.h"

// The only Helper::Stream, and the only code that calls the restore library.
// Logs under "default_component". See Helper::Stream for the contracts.
class StreamHelper : public Helper::Stream {
 public:
  StreamHelper(const std::string& taskId, const std::string& keyName, const std::string& token,
               const std::string& password);
  ~StreamHelper() override;

  void create(const std::string& certificate, const std::string& connectionId) override;
  bool waitStream(int waitTime, int tries) override;
  void open(const std::string& path) override;
  void read(uint64_t offset, uint64_t length) override;
  void close() override;
  bool isOpen() const override;
  quorvex::AuthInfo getAuthInfo() override;
  void keepAlive() override;
  uint64_t getDataSize(uint64_t offset, uint64_t length) override;

 private:
  // A restorer of the range on the open image, with the callbacks as now.
  std::unique_ptr<DedupAgent::Restore::Restorer> makeRestorer(uint64_t offset, uint64_t length);

  std::shared_ptr<DedupAgent::Restore::Stream> stream_;
  std::unique_ptr<DedupAgent::Restore::Restorer> restorer_;
  DedupAgent::Restore::ExtraOpt options_;
};

namespace Helper {

// A new StreamHelper the caller owns (callers hand it at once to a shared_ptr).
Stream* createStream(const std::string& taskId, const std::string& keyName, const std::string& token,
                     const std::string& password);

// Reads the used-block map of the image `imagePath` of `size` bytes with the
// stream's credentials into `map` (made anew, finished): the data ranges the
// server names, cut at `size`, asked for in batches of 10000 ranges. 0, or -1
// with `error` set as for getImageUsedBitmap below; the ranges read so far
// stay.
int readUsedBlockMap(uint64_t size, const std::string& imagePath, const std::shared_ptr<Stream>& stream,
                     UsedBlockMap& map, Recovery::ClientError& error);

// Fills `bitmap` with one bit per 4096-byte block of an image of `size`
// bytes (ceil(size / 32768) bytes, a new zero-filled array), set for the
// blocks that hold data in the backup, read with the stream's credentials.
// Data the server names past `size` is cut off there (no bit past the image
// is set). 0, or -1 with `error` set: SslVerifyFailed, GrpcDataLoss,
// GeneralError (also for a null stream), ImageReadFailed for a reply whose
// offset to continue at does not advance, Canceled when the stream's
// interrupt condition holds before a reply is asked for. The bits marked so
// far stay.
int getImageUsedBitmap(uint64_t size, const std::string& imagePath, const std::shared_ptr<Stream>& stream,
                       BitmapInfo& bitmap, Recovery::ClientError& error);

}  // namespace Helper
