# Sourced by the demo and the whole-restore benchmark.
# poll_up <command...>: runs the command every 0.2 s, its output dropped,
# until it succeeds (0) or 30 s have passed (1).
poll_up() {
  for _ in $(seq 1 150); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}
