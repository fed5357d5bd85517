/*
 * Slices the barrier wait so that a stop request is noticed between slices.
 */
#include "runner/barrier-wait.h"

namespace Recovery {

bool waitBarrierOrStop(zadedodidiz::Barrier& barrier, const std::function<bool()>& stop, int sliceMs) {
  while (!barrier.waitFor(sliceMs)) {
    if (stop && stop()) return false;
  }
  return true;
}

}  // namespace Recovery
