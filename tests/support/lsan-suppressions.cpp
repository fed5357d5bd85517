// Leaks of the system's font configuration library: it keeps its caches for the
// life of the process, and widget tests that lay out text meet them. Compiled
// into each Qt test program, where LeakSanitizer picks it up.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
