#!/usr/bin/env bash
# The whole-restore benchmark: restores, through the real service on the
# simulated Mac (the demo's set-up: the backup-server stand-in serving a folder
# of backed-up sparse images, sim-kextd, the simulated Mac's tools), one image
# a case, and prints for each the time of every phase the service logs, the
# restore's time against `cp --sparse=always` of the image and against a curl
# download of the image's data from the same stand-in, the service's peak
# resident memory, whether the restored target matches the image (SHA-256), and
# which leg limits the restore:
#   a  a 12 GiB container with 2 GiB of data, 1.9 GB of it past the first
#      10 GiB segment (the part the prefetch fills before asr starts);
#   b  a 1 GiB container of 10,000 scattered extents of odd sizes and places.
# Builds the release programs (build/release, as scripts/demo.sh does) on the
# cores 0-5 and measures on the cores 6 and 7 (--cores) that no build uses.
# With --idle SECONDS, asr is held once it has started, so that the service
# sits that long with the virtual disk up and nothing read, and the case also
# reports the service's CPU time and the extension's request pops over it.
# The files go below $CORVESSA_BENCH_DIR (default /var/tmp) and are removed at
# the end. Not part of the tests; ends with status 1 when a case FAILED.
#   bench/whole-restore/whole-restore.sh [--no-build] [--cores LIST] [--idle SECONDS] [a] [b]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=yes
cores=6,7
cases=()
while [ $# -gt 0 ]; do
  case $1 in
    --no-build) build="" ;;
    --cores) cores=$2; shift ;;
    --idle) export CORVESSA_BENCH_IDLE=$2; shift ;;
    a | b) cases+=("$1") ;;
    *) echo "usage: bench/whole-restore/whole-restore.sh [--no-build] [--cores LIST] [--idle SECONDS] [a] [b]" >&2
       exit 2 ;;
  esac
  shift
done
[ ${#cases[@]} -gt 0 ] || cases=(a b)
command -v curl >/dev/null || { echo "whole-restore: curl is needed (apt-get install curl)" >&2; exit 2; }

if [ -n "$build" ]; then
  export CC=${CC:-clang} CXX=${CXX:-clang++}
  # A folder the demo configured is built as it stands; a new one as the demo does.
  [ -f build/release/CMakeCache.txt ] ||
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVESSA_BUILD_TESTS=OFF \
          -DCORVESSA_BUILD_BENCH=OFF >/dev/null
  grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build/release/CMakeCache.txt ||
    { echo "whole-restore: build/release is not a Release build" >&2; exit 2; }
  taskset -c 0-5 cmake --build build/release -j "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" --target \
    corvessa-recovery-service corvessa-recovery-cli backup-server-stand-in sim-kextd sim-mac sim-kextstat \
    sim-kextload corvessa-security-tool simdisk
fi
# The namespace needs root or unprivileged user namespaces (tests/run-in-netns.sh).
exec taskset -c "$cores" tests/run-in-netns.sh --host console.test --host dp.test -- \
  bench/whole-restore/whole-restore-session.sh build/release "${cases[@]}"
