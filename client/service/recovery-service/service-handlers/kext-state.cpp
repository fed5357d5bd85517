#include "service-handlers/kext-state.h"

namespace Recovery {

// The kernel extension client is not part of this build yet: start-up has no
// kernel extension step, and no extension is in use.
bool isKextPrepareComplete() { return false; }

std::string loadedKext() { return std::string(); }

}  // namespace Recovery
