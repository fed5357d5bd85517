#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
#   0. the system's own code calls macOS's interfaces only (scripts/check-macos-calls.sh);
#   1. the whole tree under AddressSanitizer + UndefinedBehaviorSanitizer, all tests;
#   2. the parsers of what the service receives or reads back under libFuzzer
#      for about a minute in all (clang; scripts/fuzz-service.sh);
#   3. every test program again under ThreadSanitizer (except tests labelled no-tsan:
#      Qt widget code, as Qt itself is not built for it);
#   4. the main job on the release build, both ways: scripts/demo.sh --wizard, then
#      scripts/demo.sh; each must end "DEMO OK".
# Builds with -Werror, the sanitizer passes with clang and the demos' release
# build with GCC. The build uses ccache when it is installed (CMakeLists.txt);
# set CCACHE_BASEDIR to share its cache between checkouts.
# Usage: scripts/test.sh [--no-setup] [--asan-only | --tsan-only | --demo-only] [--no-fuzz] [--no-demo]
set -euo pipefail
cd "$(dirname "$0")/.."

setup=1 asan=1 tsan=1 fuzz=1 demo=1
for arg in "$@"; do
  case "$arg" in
    --no-setup) setup=0 ;;
    --asan-only) tsan=0 fuzz=0 demo=0 ;;
    --tsan-only) asan=0 fuzz=0 demo=0 ;;
    --no-fuzz) fuzz=0 ;;
    --demo-only) asan=0 tsan=0 fuzz=0 ;;
    --no-demo) demo=0 ;;
    *) echo "unknown option $arg" >&2; exit 2 ;;
  esac
done
# The time of each pass, printed at the end (after a failure too): CI's budget
# is 30 minutes on 2 cores.
pass_times=() pass_name="" pass_start=$SECONDS
pass() {  # <name>: ends the running pass, if any, and begins <name>
  local took=$((SECONDS - pass_start))
  [ -z "$pass_name" ] || pass_times+=("$(printf '%-34s %3d min %02d s' "$pass_name" $((took / 60)) $((took % 60)))")
  pass_name=$1 pass_start=$SECONDS
}
print_times() {
  pass ""
  echo "=== time of each pass (${SECONDS} s in all)"
  printf '  %s\n' "${pass_times[@]}"
}
trap print_times EXIT

scripts/check-macos-calls.sh
if [ $setup -eq 1 ]; then
  pass "package set-up"
  scripts/setup-debian.sh
fi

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
  pass "ASan+UBSan build and tests"
  echo "=== build and test: address,undefined ==="
  configure build/asan address,undefined
  cmake --build build/asan -j "$jobs"
  ctest --test-dir build/asan -j "$test_jobs" --output-on-failure
fi

if [ $fuzz -eq 1 ]; then
  # Any crash, leak or sanitizer report fails the run.
  pass "fuzzing"
  echo "=== fuzz: the service's parsers, 60 s ==="
  scripts/fuzz-service.sh 60
fi

if [ $tsan -eq 1 ]; then
  pass "TSan build and tests"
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

demo() {  # <name> [demo.sh options...]: the demo's output, also kept in build/release/demo-<name>.log
  local log=build/release/demo-$1.log
  shift
  mkdir -p build/release
  scripts/demo.sh --no-setup "$@" 2>&1 | tee "$log"
  # Both its status and its last word: a walk that stopped short says neither.
  [ "${PIPESTATUS[0]}" -eq 0 ] && tail -n 1 "$log" | grep -q '^DEMO OK'
}

if [ $demo -eq 1 ]; then
  # The sanitizer passes build with clang; the demos' release build takes GCC,
  # so that a break only one of the two compilers sees cannot land.
  export CC=gcc CXX=g++
  failed=()
  # The wizard's walk builds what both walks need: the release build is
  # configured and built once.
  pass "demo: release build, wizard walk"
  echo "=== the main job through the wizard (release build) ==="
  demo wizard --wizard || failed+=("scripts/demo.sh --wizard")
  pass "demo: command-line walk"
  echo "=== the main job through the command-line client (release build) ==="
  demo cli --no-build || failed+=("scripts/demo.sh")
  shots=${CORVESSA_SCREENSHOT_DIR:-build/release/demo-screenshots}
  echo "=== the wizard's pages, as the demo saw them: $(cd "$shots" 2>/dev/null && pwd || echo "$shots")"
  ls "$shots" 2>/dev/null || echo "(none)"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "=== did not end \"DEMO OK\": ${failed[*]} (output in build/release/demo-*.log)" >&2
    exit 1
  fi
fi
