// Runs a release action when a scope is left, however it is left.
#pragma once

#include <functional>

// Calls its action once, from the destructor. An action that throws a
// std::exception is logged (the release may then have leaked); any other
// exception ends the process. Not copyable; use on one thread.
class ScopedGuard {
 public:
  explicit ScopedGuard(std::function<void()> release);
  ~ScopedGuard();

  ScopedGuard(const ScopedGuard&) = delete;
  ScopedGuard& operator=(const ScopedGuard&) = delete;

 private:
  std::function<void()> release_;
};
