// Feeds any text, as a peer or a server may send it, through the masking of
// the log lines: the text as received, and the parsed message in both written
// forms. The masking runs on a thread with a 1 MiB stack, so that a walk whose
// depth grows with the input shows. A text the reader refuses keeps its
// length: only characters are blanked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/socket-message-mask.h"
#include "json/json-utils.h"
#include "tests/fuzz/on-small-stack.h"

namespace {

constexpr size_t kStackBytes = 1024 * 1024;

void mask(const std::string& text) {
  Json::Value message;
  if (JsonUtils::FromString(text, &message, nullptr)) {
    Recovery::maskedStyled(message, true);
    Recovery::maskedCompact(message);
  } else if (Recovery::maskedReceived(text).size() != text.size()) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::onSmallStack(kStackBytes, mask, data, size);
  return 0;
}
