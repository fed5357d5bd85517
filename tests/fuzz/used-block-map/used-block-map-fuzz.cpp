// Drives the replies of a backup server's used-block map through
// Helper::getImageUsedBitmap. The input is read as
//   image size (8 bytes, little-endian), a flag byte (bit 0: the server
//   repeats its last reply for ever), then replies, each a range count (1
//   byte, at most 7), that many ranges (offset 8 bytes, length 8 bytes, zero
//   flag 1 byte) and the offset to continue at (8 bytes);
// a reply cut short ends the list. The map must end, and set no bit past the
// image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dedup-agent/restore/test-hooks.h"
#include "helper/stream-helper.h"

namespace {

namespace hooks = DedupAgent::Restore::testing;

// Bitmaps stay below 512 KiB per input.
constexpr uint64_t kLargestImage = 1ULL << 34;

// Only the credentials are used; the replies come from the restore library's script.
class ScriptedStream : public Helper::Stream {
 public:
  ScriptedStream() : Helper::Stream("1", "private_key", "token", "") {}
  void create(const std::string&, const std::string&) override {}
  bool waitStream(int, int) override { return true; }
  void open(const std::string& imagePath) override { path = imagePath; }
  void read(uint64_t, uint64_t) override {}
  void close() override {}
  bool isOpen() const override { return true; }
  quorvex::AuthInfo getAuthInfo() override {
    return quorvex::AuthInfo::createApplianceAgentAuthInfo("0", token, "", "", "file:///nonexistent");
  }
  void keepAlive() override {}
  uint64_t getDataSize(uint64_t, uint64_t) override { return 0; }
};

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool u64(uint64_t& value) {
    if (size_ - at_ < 8) return false;
    std::memcpy(&value, data_ + at_, 8);
    at_ += 8;
    return true;
  }
  bool u8(uint8_t& value) {
    if (at_ >= size_) return false;
    value = data_[at_++];
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  uint64_t imageSize = 0;
  uint8_t flags = 0;
  if (!in.u64(imageSize) || !in.u8(flags)) return 0;
  imageSize %= kLargestImage + 1;
  std::vector<hooks::BlockMapReply> replies;
  for (;;) {
    uint8_t count = 0;
    if (!in.u8(count)) break;
    hooks::BlockMapReply reply;
    bool whole = true;
    for (uint8_t i = 0; i < count % 8 && whole; ++i) {
      hooks::BlockMapRange range;
      uint8_t zero = 0;
      whole = in.u64(range.offset) && in.u64(range.length) && in.u8(zero);
      range.isZero = (zero & 1) != 0;
      reply.ranges.push_back(range);
    }
    if (!whole || !in.u64(reply.next)) break;
    replies.push_back(reply);
  }
  const bool repeatLast = (flags & 1) != 0 && !replies.empty();
  if (!repeatLast) replies.push_back({});  // the end of the map
  hooks::scriptBlockMap(replies, repeatLast);

  static const std::shared_ptr<Helper::Stream> stream = std::make_shared<ScriptedStream>();
  BitmapInfo bitmap;
  Recovery::ClientError error = Recovery::ClientError::Success;
  Helper::getImageUsedBitmap(imageSize, "device/version/disk.img", stream, bitmap, error);
  const uint64_t imageBlocks = (imageSize + 4095) / 4096;
  for (uint64_t block = imageBlocks; block < bitmap.blockCount(); ++block)
    if (bitmap.test(block)) __builtin_trap();
  hooks::scriptBlockMap({});
  return 0;
}
