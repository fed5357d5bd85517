// Builds request batches laid out as the kernel extension fills them.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mac-utils/kext/kext-records.h"

namespace pipelinetest {

class BatchBuilder {
 public:
  BatchBuilder& read(int deviceId, uint64_t offset, uint64_t length) { return add(deviceId, 0, offset, length, ""); }
  BatchBuilder& write(int deviceId, uint64_t offset, const std::string& data) {
    return add(deviceId, 1, offset, data.size(), data);
  }
  // A raw header (any type and length), followed by `data`.
  BatchBuilder& add(int deviceId, int type, uint64_t offset, uint64_t length, const std::string& data) {
    kext::KextRequestHeader header{deviceId, 7, type, offset, length};
    const char* raw = reinterpret_cast<const char*>(&header);
    bytes_.insert(bytes_.end(), raw, raw + sizeof(header));
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  // A malloc'ed copy padded with zeros to `room` bytes (at least the bytes
  // written); the caller frees it.
  char* release(size_t room, size_t& size) const {
    size = std::max(room, bytes_.size());
    char* buffer = static_cast<char*>(std::calloc(size, 1));
    if (!bytes_.empty()) std::memcpy(buffer, bytes_.data(), bytes_.size());
    return buffer;
  }
  size_t written() const { return bytes_.size(); }

 private:
  std::vector<char> bytes_;
};

}  // namespace pipelinetest
