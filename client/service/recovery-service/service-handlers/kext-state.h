// The kernel extension's state as the permission screen asks for it.
#pragma once

#include <string>

namespace Recovery {

// Whether start-up has passed its kernel extension step, whatever its outcome.
bool isKextPrepareComplete();
// The bundle identifier of the kernel extension in use; empty when none is loaded.
std::string loadedKext();

}  // namespace Recovery
