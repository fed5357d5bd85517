#!/usr/bin/env bash
# README's main command on a fresh Debian machine: installs what is missing,
# builds the service, its command-line client and the stand-ins, and runs the
# demo session (scripts/demo-session.sh) in a private network namespace: the
# stand-in management console and backup server, the simulated kernel and the
# real recovery service on the simulated Mac, driven over the service's socket.
# With --wizard it also builds the wizard and drives the restore through the
# wizard's pages off screen instead, saving a picture of each page in the
# folder $CORVESSA_SCREENSHOT_DIR (default: build/release/demo-screenshots).
# --no-build runs on build/release as it stands (scripts/test.sh builds it once
# for both walks).
# Ends with "DEMO OK" and status 0, or "DEMO FAILED" and a non-zero status.
#   scripts/demo.sh [--no-setup] [--no-build] [--wizard]
set -euo pipefail
cd "$(dirname "$0")/.."
setup=yes
build=yes
mode=""
for argument in "$@"; do
  case $argument in
    --no-setup) setup="" ;;
    --no-build) build="" ;;
    --wizard) mode=--wizard ;;
    *) echo "usage: scripts/demo.sh [--no-setup] [--no-build] [--wizard]" >&2; exit 2 ;;
  esac
done
[ -z "$setup" ] || scripts/setup-debian.sh
if [ -n "$build" ]; then
  targets=(corvessa-recovery-service corvessa-recovery-cli backup-server-stand-in sim-kextd sim-mac sim-kextstat
           sim-kextload corvessa-security-tool)
  [ -z "$mode" ] || targets+=(corvessa-recovery)
  # The compiler follows CC and CXX (the system's by default) also in a
  # build folder configured before with another one.
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVESSA_BUILD_TESTS=OFF \
        -DCORVESSA_BUILD_BENCH=OFF -DCMAKE_C_COMPILER="${CC:-cc}" -DCMAKE_CXX_COMPILER="${CXX:-c++}" \
        -DCMAKE_CXX_FLAGS=-Werror >/dev/null
  cmake --build build/release -j "$(nproc)" --target "${targets[@]}"
fi
# The namespace needs root or unprivileged user namespaces (tests/run-in-netns.sh).
exec tests/run-in-netns.sh --host console.test --host dp.test -- scripts/demo-session.sh build/release $mode
