#!/bin/sh
# Runs a command inside a private network and mount namespace: only a loopback
# interface (brought up), and a hosts file naming the test hosts 127.0.0.1, so
# test servers can bind 443 and 8443 and the system's host names resolve, while
# no traffic can leave the namespace and the machine's own files stay untouched.
#
#   tests/run-in-netns.sh [--host NAME]... [--nameserver ADDRESS] -- COMMAND [ARG]...
#
# With --nameserver the resolver asks ADDRESS (a loopback address where a test
# plays the name server) alone, waiting long for each answer, so a name server
# that never answers holds a lookup for minutes.
#
# As root it uses unshare -m -n; otherwise it adds a user namespace (-r) in which
# the caller is root. The exit status is the command's, or 125 when the
# namespace cannot be made.
set -eu

hosts=""
nameserver=""
while [ $# -gt 0 ]; do
  case "$1" in
    --host) hosts="$hosts $2"; shift 2 ;;
    --nameserver) nameserver="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: $0 [--host NAME]... [--nameserver ADDRESS] -- COMMAND [ARG]..." >&2; exit 125 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--host NAME]... [--nameserver ADDRESS] -- COMMAND [ARG]..." >&2; exit 125; }

if [ -z "${CORVESSA_IN_NETNS:-}" ]; then
  user=""
  [ "$(id -u)" -eq 0 ] || user="-r"
  set -- env CORVESSA_IN_NETNS=1 CORVESSA_NETNS_HOSTS="$hosts" CORVESSA_NETNS_NAMESERVER="$nameserver" "$0" -- "$@"
  exec unshare $user -m -n --propagation private "$@" || exit 125
fi

# Inside the namespaces.
ip link set lo up || exit 125
table=$(mktemp /tmp/corvessa-hosts.XXXXXX)
resolver=$(mktemp /tmp/corvessa-resolv.XXXXXX)
trap 'rm -f "$table" "$resolver"' EXIT
{
  echo "127.0.0.1 localhost"
  echo "::1 localhost ip6-localhost ip6-loopback"
  for host in $CORVESSA_NETNS_HOSTS; do echo "127.0.0.1 $host"; done
} > "$table"
mount --bind "$table" /etc/hosts || exit 125
if [ -n "${CORVESSA_NETNS_NAMESERVER:-}" ]; then
  printf 'nameserver %s\noptions timeout:30 attempts:5\n' "$CORVESSA_NETNS_NAMESERVER" > "$resolver"
  mount --bind "$resolver" /etc/resolv.conf || exit 125
fi
"$@"
