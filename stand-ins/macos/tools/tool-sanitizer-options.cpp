// Sanitizer defaults of the simulated Mac's command-line tools, which tests
// start thousands of times over: no leak check at exit. It takes several times
// a tool's own work, and a one-shot tool's memory goes with its process; memory
// errors are still caught. ASAN_OPTIONS=detect_leaks=1 still turns it on.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "detect_leaks=0";
}

// Under ThreadSanitizer, no lock-order (deadlock) detector: setting it up is
// about a tenth of each start of a tool, whose few threads share no lock
// order worth checking; races are still caught. TSAN_OPTIONS=detect_deadlocks=1
// still turns it on.
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options() {
  return "detect_deadlocks=0";
}
