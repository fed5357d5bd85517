// Feeds "log show" output, which any local process can write lines into,
// through the line matching of the asr failure diagnosis, with the pattern
// the diagnosis uses. The matching runs on a thread with a 512 KiB stack, as
// small as a secondary thread's on macOS, so that matching whose depth grows
// with the line shows on short inputs.
#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "mac-utils/log-cmd-runner/log-cmd-runner.h"

namespace {

// The diagnosis looks for the inode number in lines naming "ek" and "paddr".
constexpr const char* kInodePattern = ".*ek\\D*(\\d+)\\D*paddr.*";
constexpr size_t kStackBytes = 512 * 1024;

struct Job {
  const uint8_t* data;
  size_t size;
};

void* match(void* argument) {
  const Job* job = static_cast<const Job*>(argument);
  LogCmdRunner runner;
  runner.setPatternCheck(kInodePattern);
  runner.addLogStr(std::string(reinterpret_cast<const char*>(job->data), job->size) + "\n");
  for (const std::string& found : runner.getFoundResults())
    if (found.find_first_not_of("0123456789") != std::string::npos) __builtin_trap();
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Job job{data, size};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, match, &job) == 0) pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  return 0;
}
