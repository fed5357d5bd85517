// Test knobs of the chflags stand-in: the flags asked for each path.
// Thread-safe. Paths are compared as given.
#pragma once

#include <cstdint>
#include <string>

namespace macos_system {
namespace testing {

// The flags last set on `path` with chflags, or 0.
uint32_t fileFlags(const std::string& path);
// Forgets every path's flags.
void resetFileFlags();

}  // namespace testing
}  // namespace macos_system
