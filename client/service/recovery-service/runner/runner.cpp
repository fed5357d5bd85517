#include "runner/runner.h"

#include "utils/barrier/sleep.h"

void Runner::sleepFor(int seconds) {
  for (int step = 0; step < seconds; ++step) {
    if (!isRunning()) return;
    ZadedOdidiz::sleep(1000);
  }
}
