/*
 * Blocks the calling thread for the given milliseconds through std::this_thread::sleep_for.
 */
#include "utils/barrier/sleep.h"

#include <chrono>
#include <thread>

namespace ZadedOdidiz {

void sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace ZadedOdidiz
