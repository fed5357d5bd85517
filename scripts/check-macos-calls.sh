#!/usr/bin/env bash
# The system's own code builds against macOS's interfaces only; what Linux needs
# instead lives in stand-ins/. Fails, naming each line, when client/, lib/,
# pipeline/ or wizard/ use one of the Linux-only interfaces below.
set -euo pipefail
cd "$(dirname "$0")/.."

linux_only='pipe2|accept4|dup3|copy_file_range|sendfile64|fallocate|epoll_[a-z_]+|inotify_[a-z_]+'
linux_only+='|eventfd|signalfd|timerfd_[a-z_]+|memfd_create|prctl|l(get|set|list|remove)xattr'
linux_only+='|ENODATA|O_TMPFILE|O_PATH|SOCK_CLOEXEC|SOCK_NONBLOCK|SO_PEERCRED'
linux_only+='|sys/(epoll|inotify|eventfd|signalfd|timerfd|prctl|sysinfo|sendfile|vfs)\.h|linux/[a-z_/]+\.h'
linux_only+='|/proc/[a-z0-9_/]+'
dirs=()
for d in client lib pipeline wizard; do [ -d "$d" ] && dirs+=("$d"); done

if hits=$(grep -rnEw --include='*.h' --include='*.cpp' --include='*.c' "$linux_only" "${dirs[@]}"); then
  echo "$hits"
  echo "error: the lines above use Linux-only interfaces; the system's code calls macOS's" >&2
  echo "       (stand-ins/ provides the macOS call where Linux needs another)." >&2
  exit 1
fi
echo "macOS interfaces only: ok"
