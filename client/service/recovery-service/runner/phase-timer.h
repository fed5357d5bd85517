// Where a restore's time goes: one line in the service's main log per phase of
// the job and of each image,
//   "Phase timing: scope=<job|image> image=<image name or -> phase=<name>
//    ms=<milliseconds>[ bytes=<n>]"
// at INFO under "default_component", so that a restore's log answers without
// a profiler and a script can add the figures up.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Recovery {

// Times one phase from its construction on the steady clock and logs its line
// once: at finish(), or when it goes out of scope. Used by one thread at a
// time; not copyable.
class PhaseTimer {
 public:
  enum Scope { Job, Image };

  // Starts timing `phase` of the job (image "-") or of the image `image`.
  PhaseTimer(Scope scope, std::string image, std::string phase);
  static PhaseTimer job(std::string phase) { return PhaseTimer(Job, "-", std::move(phase)); }
  // Logs the line unless it was logged or dropped before.
  ~PhaseTimer();
  PhaseTimer(PhaseTimer&& other) noexcept;
  PhaseTimer(const PhaseTimer&) = delete;
  PhaseTimer& operator=(const PhaseTimer&) = delete;
  PhaseTimer& operator=(PhaseTimer&&) = delete;

  // The line then carries " bytes=<bytes>".
  void setBytes(uint64_t bytes);
  // Adds `ms` measured elsewhere (a part of the phase another thread timed).
  void addMilliseconds(uint64_t ms) { extraMs_ += ms; }
  // Milliseconds so far, what was added included.
  uint64_t elapsedMs() const;
  // Logs the line now; later calls and the destructor log nothing.
  void finish();
  // Logs nothing, now or later.
  void drop() { done_ = true; }

  // Logs one line without a timer.
  static void log(Scope scope, const std::string& image, const std::string& phase, uint64_t ms,
                  const uint64_t* bytes = nullptr);
  // Whole milliseconds since `start` on the steady clock.
  static uint64_t millisecondsSince(std::chrono::steady_clock::time_point start);

 private:
  Scope scope_;
  std::string image_;
  std::string phase_;
  std::chrono::steady_clock::time_point start_;
  uint64_t extraMs_ = 0;
  uint64_t bytes_ = 0;
  bool hasBytes_ = false;
  bool done_ = false;
};

}  // namespace Recovery
