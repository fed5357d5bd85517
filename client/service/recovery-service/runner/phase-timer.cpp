/*
 * Implements the phase timer. The constructor stamps the steady clock, and finish() or the
 * destructor writes the line once through the static log(). done_ keeps every later call silent,
 * and a move hands the single line to the new owner.
 */
#include "runner/phase-timer.h"

#include <utility>

#include "log/log.h"

namespace Recovery {

namespace {
const char* const kComponent = "default_component";
}  // namespace

PhaseTimer::PhaseTimer(Scope scope, std::string image, std::string phase)
    : scope_(scope),
      image_(image.empty() ? "-" : std::move(image)),
      phase_(std::move(phase)),
      start_(std::chrono::steady_clock::now()) {}

PhaseTimer::PhaseTimer(PhaseTimer&& other) noexcept
    : scope_(other.scope_),
      image_(std::move(other.image_)),
      phase_(std::move(other.phase_)),
      start_(other.start_),
      extraMs_(other.extraMs_),
      bytes_(other.bytes_),
      hasBytes_(other.hasBytes_),
      done_(other.done_) {
  // The moved-from timer is marked done, so only the new owner logs. This is what lets job()
  // return a timer by value without producing two lines.
  other.done_ = true;
}

PhaseTimer::~PhaseTimer() { finish(); }

void PhaseTimer::setBytes(uint64_t bytes) {
  bytes_ = bytes;
  hasBytes_ = true;
}

// For example, 1200 ms on the clock plus 300 ms added with addMilliseconds gives 1500.
uint64_t PhaseTimer::elapsedMs() const { return millisecondsSince(start_) + extraMs_; }

void PhaseTimer::finish() {
  if (done_) return;
  // Set before logging, so a second finish() or the destructor finds the line already written.
  done_ = true;
  log(scope_, image_, phase_, elapsedMs(), hasBytes_ ? &bytes_ : nullptr);
}

void PhaseTimer::log(Scope scope, const std::string& image, const std::string& phase, uint64_t ms,
                     const uint64_t* bytes) {
  // Any scope other than Job prints as "image".
  const char* scopeName = scope == Job ? "job" : "image";
  const std::string name = image.empty() ? "-" : image;
  // Bytes are printed only when a pointer is given; a timer passes one only after setBytes.
  if (bytes) {
    LOG_INFO(kComponent, "Phase timing: scope=%s image=%s phase=%s ms=%llu bytes=%llu", scopeName, name.c_str(),
             phase.c_str(), static_cast<unsigned long long>(ms), static_cast<unsigned long long>(*bytes));
  } else {
    LOG_INFO(kComponent, "Phase timing: scope=%s image=%s phase=%s ms=%llu", scopeName, name.c_str(), phase.c_str(),
             static_cast<unsigned long long>(ms));
  }
}

uint64_t PhaseTimer::millisecondsSince(std::chrono::steady_clock::time_point start) {
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // duration_cast truncates, so 1999.9 ms reads as 1999.
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace Recovery
