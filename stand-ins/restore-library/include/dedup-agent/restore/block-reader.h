// Stand-in for the restore library's map of where an image holds data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quorvex/auth-info.h"
#include "quorvex/path.h"

namespace DedupAgent {
namespace Restore {

class ImageFile;

class BlockReader {
 public:
  struct Info {
    uint64_t offset = 0;
    uint64_t length = 0;
    bool isZero = false;
    uint64_t endOff() const { return offset + length; }
  };

  // A reader of the image at `imagePath` on the credentials' server, giving
  // at most `maxEntries` ranges per read (at least 1). It keeps one connection
  // to the server for all its reads.
  BlockReader(const quorvex::AuthInfo& credentials, const quorvex::Path& imagePath, int maxEntries);

  // The ranges of the image from `offset` on, data and zero ranges in turn,
  // and the offset to continue at (the end of the last range). An empty list
  // once `offset` reaches the image's end. Throws the kit's kinds.
  std::pair<std::vector<Info>, uint64_t> read(uint64_t offset);

 private:
  quorvex::AuthInfo credentials_;
  std::string imagePath_;
  int maxEntries_;
  std::shared_ptr<ImageFile> image_;  // opened on the first read the image answers
};

}  // namespace Restore
}  // namespace DedupAgent
