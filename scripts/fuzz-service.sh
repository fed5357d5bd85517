#!/usr/bin/env bash
# Fuzzes the parsers of the bytes the service receives or reads back with
# libFuzzer under ASan+UBSan, sharing the given number of seconds (default 60)
# among the targets:
#   service-request      received frame -> JSON parse -> dispatch (two fifths)
#   kext-request-batch   the kernel extension's request batches and their merge
#   used-block-map       the backup server's used-block map replies
#   device-cache-index   the device caches' stored index files
#   log-show-line        the unified-log lines of the asr failure diagnosis
#   secret-mask          the masking of received and stored texts for the log
# Each starts from its corpus (tests/fuzz/<target>/corpus, reproducers of
# faults found earlier included). Every target runs even when one fails; the
# script fails on any crash, hang, leak or sanitizer report, naming the
# targets that found one. CORVESSA_BUILD_JOBS caps the build's parallel jobs
# (default: one per core).
#   scripts/fuzz-service.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
all=(service-request kext-request-batch used-block-map device-cache-index log-show-line secret-mask)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCORVESSA_SANITIZE=address,undefined -DCORVESSA_FUZZ=ON -DCORVESSA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build/fuzz -j "${CORVESSA_BUILD_JOBS:-$(nproc)}" --target "${targets[@]/%/-fuzz}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The request road gets two fifths of the time when every target runs (it
# reaches the most code); the others share the rest evenly, at least 5 s each.
share() {  # <target>
  local n=${#targets[@]}
  if [ "$n" -eq 1 ]; then echo "$seconds"; return; fi
  local first=$((seconds * 2 / 5))
  if [[ " ${targets[*]} " == *" service-request "* ]]; then
    if [ "$1" = service-request ]; then echo "$first"; else echo $(( (seconds - first) / (n - 1) > 5 ? (seconds - first) / (n - 1) : 5 )); fi
  else
    echo $(( seconds / n > 5 ? seconds / n : 5 ))
  fi
}
max_len() {  # <target>
  case "$1" in
    service-request) echo 131072 ;;
    kext-request-batch) echo 65536 ;;
    log-show-line) echo 16384 ;;  # long lines are the point
    secret-mask) echo 65536 ;;    # texts inside texts need room
    *) echo 4096 ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  corpus="build/fuzz/$target-corpus"
  mkdir -p "$corpus"
  echo "=== fuzz $target: $(share "$target") s ==="
  if ! "build/fuzz/tests/fuzz/$target/$target-fuzz" -max_total_time="$(share "$target")" \
      -max_len="$(max_len "$target")" -timeout=20 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/$target-" "$corpus" "tests/fuzz/$target/corpus"; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build/fuzz/<target>-crash-* or -timeout-*)" >&2
  exit 1
fi
