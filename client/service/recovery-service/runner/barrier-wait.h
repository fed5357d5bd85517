// The image loop's wait for the prefetch runner's first segment.
#pragma once

#include <functional>

#include "utils/barrier/barrier.h"

namespace Recovery {

// Waits until `barrier` is released, in slices of `sliceMs` milliseconds,
// asking `stop` between slices (a cancel or the service's shut-down), so a
// cancelled restore never hangs on a prefetch that is still fetching. True
// when the barrier was released, false when `stop` answered true first. An
// empty `stop` waits for the release alone.
bool waitBarrierOrStop(zadedodidiz::Barrier& barrier, const std::function<bool()>& stop, int sliceMs = 100);

}  // namespace Recovery
