// Stand-in for the kit's small helpers: printf into a std::string, log trace text.
#pragma once

#include <cstdarg>
#include <string>

namespace quorvex {

// The calling thread's trace text, written into every log line's prefix.
std::string getLogTrace();
// Sets the calling thread's trace text (empty by default).
void setLogTrace(const std::string& trace);

namespace util {
std::string sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vsprintf(const char* format, va_list args);
}  // namespace util

}  // namespace quorvex
