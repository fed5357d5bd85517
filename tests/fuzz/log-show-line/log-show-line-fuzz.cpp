// Feeds "log show" output, which any local process can write lines into,
// through the line matching of the asr failure diagnosis, with the pattern
// the diagnosis uses. The matching runs on a thread with a 512 KiB stack, as
// small as a secondary thread's on macOS, so that matching whose depth grows
// with the line shows on short inputs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "mac-utils/log-cmd-runner/log-cmd-runner.h"
#include "tests/fuzz/on-small-stack.h"

namespace {

// The diagnosis looks for the inode number in lines naming "ek" and "paddr".
constexpr const char* kInodePattern = ".*ek\\D*(\\d+)\\D*paddr.*";
constexpr size_t kStackBytes = 512 * 1024;

void match(const std::string& line) {
  LogCmdRunner runner;
  runner.setPatternCheck(kInodePattern);
  runner.addLogStr(line + "\n");
  for (const std::string& found : runner.getFoundResults())
    if (found.find_first_not_of("0123456789") != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::onSmallStack(kStackBytes, match, data, size);
  return 0;
}
