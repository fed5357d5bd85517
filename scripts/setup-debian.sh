#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Idempotent: asks apt only when something is missing, and updates its lists once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libjsoncpp-dev libssl-dev openssl libcrypto++-dev libsqlite3-dev sqlite3
  libplist-dev libboost-dev libcurl4-openssl-dev libcpp-jwt-dev libcpp-httplib-dev
  ca-certificates iproute2 util-linux python3 curl
  zlib1g-dev libnats-dev nats-server
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libqt6svg6-dev
  fonts-noto-core fonts-noto-cjk xvfb xauth
  nbdkit libnbd-bin ccache clang lld
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
