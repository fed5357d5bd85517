// Millisecond sleep shared by the lock's timed try, the runners and the stages.
#pragma once

namespace ZadedOdidiz {

// Blocks the calling thread for `ms` milliseconds; 0 or a negative value
// returns at once. Never fails. Thread-safe.
void sleep(int ms);

}  // namespace ZadedOdidiz
