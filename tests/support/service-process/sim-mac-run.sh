#!/bin/sh
# Runs a command on the simulated Mac: its tools first on PATH and, when this
# process may make a private mount namespace (root), also at the absolute
# macOS paths the system calls them by (/usr/bin/bputil, /bin/zsh,
# /usr/sbin/dseditgroup), by laying the tool folder over /usr/bin and /usr/sbin
# inside that namespace only. Nothing outside the namespace changes.
#   sim-mac-run.sh <tool folder> <program> [args...]
set -eu
bin="$1"
shift
export PATH="$bin:$PATH"
if [ -z "${CORVESSA_SIM_MAC_NS:-}" ] && [ "$(id -u)" = 0 ] && command -v unshare >/dev/null 2>&1; then
  export CORVESSA_SIM_MAC_NS=1
  exec unshare -m -- /bin/sh -c '
    mount --make-rprivate / &&
    mount -t overlay overlay -o "lowerdir=$0:/usr/bin" /usr/bin &&
    mount -t overlay overlay -o "lowerdir=$0:/usr/sbin" /usr/sbin || exit 97
    exec "$@"' "$bin" "$@"
fi
exec "$@"
