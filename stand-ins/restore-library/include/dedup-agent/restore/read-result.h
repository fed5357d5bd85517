// Stand-in for the restore library's piece of restored data, as a restorer
// hands it to its write callback.
#pragma once

#include <cstdint>
#include <string>

namespace DedupAgent {
namespace Restore {

struct ReadResult {
  enum Type : uint8_t { None = 0, Data = 1, Zero = 2, FileEnd = 3 };

  // The piece's bytes for Data; null for the other types. Valid only during
  // the write callback.
  const char* data = nullptr;
  uint64_t offset = 0;  // in the image
  uint64_t length = 0;  // Zero: that many zero bytes, which are not sent
  uint8_t type = None;

  // "None", "Data", "Zero", "FileEnd", or the empty text for another value.
  static const char* typeName(uint8_t type);
  // "offset:<offset>, len:<length>, type:<type name>".
  std::string str() const;
};

}  // namespace Restore
}  // namespace DedupAgent
