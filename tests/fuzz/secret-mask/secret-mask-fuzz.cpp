// Feeds any text, as a peer or a server may send it, through the masking of
// the log lines: the text as received, and the parsed message in both written
// forms. The masking runs on a thread with a 1 MiB stack, so that a walk whose
// depth grows with the input shows. A text the reader refuses keeps its
// length: only characters are blanked.
#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/socket-message-mask.h"
#include "json/json-utils.h"

namespace {

constexpr size_t kStackBytes = 1024 * 1024;

struct Job {
  const uint8_t* data;
  size_t size;
};

void* mask(void* argument) {
  const Job* job = static_cast<const Job*>(argument);
  const std::string text(reinterpret_cast<const char*>(job->data), job->size);
  Json::Value message;
  if (JsonUtils::FromString(text, &message, nullptr)) {
    Recovery::maskedStyled(message, true);
    Recovery::maskedCompact(message);
  } else if (Recovery::maskedReceived(text).size() != text.size()) {
    __builtin_trap();
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Job job{data, size};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, mask, &job) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return 0;
}
