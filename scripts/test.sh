#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
#   0. the system's own code calls macOS's interfaces only (scripts/check-macos-calls.sh);
#   1. the whole tree under AddressSanitizer + UndefinedBehaviorSanitizer, all tests;
#   2. the parsers of what the service receives or reads back under libFuzzer
#      for about a minute in all (clang; scripts/fuzz-service.sh);
#   3. every test program again under ThreadSanitizer (except tests labelled no-tsan:
#      Qt widget code, as Qt itself is not built for it).
# Builds with -Werror. The build uses ccache when it is installed (CMakeLists.txt);
# set CCACHE_BASEDIR to share its cache between checkouts.
# Usage: scripts/test.sh [--no-setup] [--asan-only] [--tsan-only] [--no-fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."

setup=1 asan=1 tsan=1 fuzz=1
for arg in "$@"; do
  case "$arg" in
    --no-setup) setup=0 ;;
    --asan-only) tsan=0 fuzz=0 ;;
    --tsan-only) asan=0 fuzz=0 ;;
    --no-fuzz) fuzz=0 ;;
    *) echo "unknown option $arg" >&2; exit 2 ;;
  esac
done
scripts/check-macos-calls.sh
[ $setup -eq 1 ] && scripts/setup-debian.sh

jobs=$(nproc)
# Most tests spend their time waiting on child processes, sockets and short
# time limits rather than computing, so more of them run at once than there are
# cores (on 2 cores the tests take about a quarter less time).
test_jobs=$((jobs * 3))
# Leaks are checked at every exit by default; the simulated Mac's tools, started
# thousands of times, leave that check out (stand-ins/macos/tools/tool-sanitizer-options.cpp),
# which detect_leaks=1 here would turn back on.
export ASAN_OPTIONS=abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# ThreadSanitizer pauses every process for a second at its exit by default, for
# threads still running to show their races; the thousands of processes the
# tests start would spend minutes in it.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:atexit_sleep_ms=50

# clang compiles this tree under the sanitizers in about three quarters of the
# CPU time GCC takes (and the fuzzing pass needs it anyway).
export CC=${CC:-clang} CXX=${CXX:-clang++}

configure() {  # <build dir> <sanitizers> [cmake options...]
  local dir=$1 sanitize=$2
  shift 2
  # Line tables only (-g1): sanitizer reports keep their file:line stacks, and
  # the build is about a fifth faster than with full debug information.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVESSA_SANITIZE="$sanitize" \
        -DCMAKE_CXX_FLAGS=-Werror -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 "$@"
}

if [ $asan -eq 1 ]; then
  echo "=== build and test: address,undefined ==="
  configure build/asan address,undefined
  cmake --build build/asan -j "$jobs"
  ctest --test-dir build/asan -j "$test_jobs" --output-on-failure
fi

if [ $fuzz -eq 1 ]; then
  # Any crash, leak or sanitizer report fails the run.
  echo "=== fuzz: the service's parsers, 60 s ==="
  scripts/fuzz-service.sh 60
fi

if [ $tsan -eq 1 ]; then
  echo "=== build and test: thread ==="
  configure build/tsan thread -DCORVESSA_BUILD_BENCH=OFF
  cmake --build build/tsan -j "$jobs"
  # Newer kernels randomise mmap with more bits than this TSan runtime expects.
  runner=()
  if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
    runner=(setarch "$(uname -m)" -R)
  fi
  "${runner[@]}" ctest --test-dir build/tsan -LE no-tsan -j "$test_jobs" --output-on-failure
fi
