#!/usr/bin/env bash
# The main job on a fresh Debian machine: installs what is missing, builds, and runs
# the system against its stand-ins.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = "--no-setup" ] || scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVESSA_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target corvessa-ipc-demo
build/release/tests/integration/ipc-demo/corvessa-ipc-demo
