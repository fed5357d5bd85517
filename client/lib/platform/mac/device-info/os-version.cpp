/*
 * Takes the leading major number from a version text and maps a product name together with that
 * major to a distribution label. Both functions work only on their arguments.
 */
#include "platform/mac/device-info/os-version.h"

#include <cstdint>

#include "log/log.h"

namespace {
bool isSeparator(char c) { return c == '.' || c == ' ' || c == '-'; }
}  // namespace

int parseVerison(const std::string& version, int* major) {
  size_t start = 0;
  while (start < version.size() && isSeparator(version[start])) ++start;
  if (start == version.size()) return 0;

  // "-" separates tokens, so the only sign a token can start with is "+".
  size_t p = start;
  if (version[p] == '+') ++p;
  int64_t value = 0;
  bool digits = false;
  for (; p < version.size() && version[p] >= '0' && version[p] <= '9'; ++p) {
    digits = true;
    value = value * 10 + (version[p] - '0');
    // Stopping as soon as the value passes INT32_MAX keeps the 64-bit accumulator from overflowing
    // on a long run of digits. The check below then rejects the value.
    if (value > INT32_MAX) break;
  }
  if (!digits || value > INT32_MAX) {
    LOG_ERROR("default_component", "version parse failed");
    return -1;
  }
  if (major) *major = static_cast<int>(value);
  return 0;
}

std::string mapOsDistro(const std::string& productName, int major) {
  if (productName == "Mac OS X" && major == 10) return "macOS 10";
  if (productName == "macOS" && major >= 11 && major <= 15) return "macOS " + std::to_string(major);
  return "macOS";
}
