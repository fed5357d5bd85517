#!/usr/bin/env bash
# Fuzzes the service's request road (received frame -> JSON parse -> dispatch)
# with libFuzzer under ASan+UBSan for the given number of seconds (default 60);
# fails on any crash, leak or sanitizer report.
#   scripts/fuzz-service.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCORVESSA_SANITIZE=address,undefined -DCORVESSA_FUZZ=ON -DCORVESSA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target service-request-fuzz
corpus="build/fuzz/service-request-corpus"
mkdir -p "$corpus"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build/fuzz/tests/fuzz/service-request/service-request-fuzz -max_total_time="$seconds" -max_len=131072 \
  -timeout=20 -print_final_stats=1 "$corpus" tests/fuzz/service-request/corpus
