/*
 * Holds a per-thread log trace text, and formats printf output into a std::string, growing the
 * buffer when the output does not fit.
 */
#include "quorvex/util.h"

#include <cstdio>
#include <vector>

namespace quorvex {

namespace {
thread_local std::string logTrace;
}

std::string getLogTrace() { return logTrace; }
void setLogTrace(const std::string& trace) { logTrace = trace; }

namespace util {

std::string vsprintf(const char* format, va_list args) {
  va_list copy;
  // A copy is used because the first vsnprintf consumes the list, and args is needed again for the
  // second pass.
  va_copy(copy, args);
  char small[512];
  int n = vsnprintf(small, sizeof(small), format, copy);
  va_end(copy);
  if (n < 0) return std::string();
  // For example, a 600-character result gives n=600, so a 601-byte buffer is filled on the second
  // pass.
  if (static_cast<size_t>(n) < sizeof(small)) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

std::string sprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vsprintf(format, args);
  va_end(args);
  return text;
}

}  // namespace util
}  // namespace quorvex
