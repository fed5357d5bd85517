#!/usr/bin/env bash
# The whole-restore benchmark's cases, run by whole-restore.sh inside a private
# network and mount namespace: for each case a fresh simulated Mac (its world,
# sim-kextd), the backup-server stand-in on 443 and 8443 serving the case's
# image, and the real service, signed in over its socket and restoring the
# image onto a file-backed volume; then the baselines and the check of the
# target, and the case's report (whole-restore.py report).
#   bench/whole-restore/whole-restore-session.sh <build folder> <case>...
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "$1" && pwd)
shift
helper=bench/whole-restore/whole-restore.py
cli="$build/client/service/recovery-cli/corvessa-recovery-cli"
token=BENCH-DEVICE-TOKEN
prefix=bench-20261215
image_name='CTR9_VOL1_{1}.img'

work=$(mktemp -d "${CORVESSA_BENCH_DIR:-/var/tmp}/corvessa-whole-restore.XXXXXX")
pids=()
stop_all() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}
trap 'status=$?; stop_all; [ -n "${CORVESSA_BENCH_KEEP:-}" ] || rm -rf "$work"; exit $status' EXIT

now() { date +%s.%N; }
since() { python3 -c "print('%.3f' % ($(now) - $1))"; }

. scripts/poll.sh
wait_for() {  # <what> <command...>: up to 30 s
  local what=$1
  shift
  poll_up "$@" && return 0
  echo "whole-restore: FAILED: $what did not come up" >&2
  return 1
}

# The CPU time, in clock ticks, that all threads of <pid> have used so far.
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Whether a process below <pid> runs asr (the service starts it through a shell).
asr_below() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    tr '\0' ' ' 2>/dev/null <"/proc/$child/cmdline" | grep -q -- 'restore --source' && return 0
    asr_below "$child" && return 0
  done
  return 1
}

# Lets a held asr go on: the world's "asr" "hold" becomes false, under the
# world's lock and replaced whole, as the simulated Mac's tools write it.
release_asr() {
  python3 - "$1" <<'PY'
import fcntl, json, os, sys
path = sys.argv[1]
with open(path + ".lock", "a") as lock:
    fcntl.flock(lock, fcntl.LOCK_EX)
    world = json.load(open(path))
    world["asr"]["hold"] = False
    with open(path + ".new", "w") as out:
        json.dump(world, out, indent=1)
    os.replace(path + ".new", path)
PY
}

# One case: its report's figures go to $results as key=value lines.
run_case() {
  local case=$1 root=$work/$1
  local results=$root/results failures=()
  mkdir -p "$root"
  : >"$results"
  note() { echo "$1=$2" >>"$results"; }

  # The simulated Mac, as the demo's: disk4s2 ("Archive") is the target, backed by a file.
  local app="$root/Applications/Corvessa Recovery.app/Contents"
  mkdir -p "$root/tmp" "$app/Corvessa Recovery Service.app/Contents/Resources" \
           "$root/Library/Application Support/com.apple.TCC" "$app/CorvessaKextV2.kext/Contents" \
           "$root/targets" "$root/volumes" "$root/pki" "$root/images/$prefix"
  python3 - stand-ins/macos/tools/sim-mac/worlds/demo-mac.json "$root/world.json" "$root" <<'PY'
import json, os, sys
world = json.load(open(sys.argv[1]))
world["volumes_root"] = sys.argv[3] + "/volumes"
for container in world["containers"]:
    for volume in container["volumes"]:
        if volume["id"] == "disk4s2":
            volume["file"] = sys.argv[3] + "/targets/disk4s2.img"
if os.environ.get("CORVESSA_BENCH_IDLE"):
    world["asr"] = {"hold": True}
json.dump(world, open(sys.argv[2], "w"), indent=1)
PY
  python3 -c 'import plistlib, sys; plistlib.dump({"CFBundleIdentifier": "com.corvessa.recovery.kext-v2",
                                                   "CFBundlePackageType": "KEXT"}, open(sys.argv[1], "wb"))' \
    "$app/CorvessaKextV2.kext/Contents/Info.plist"
  cat >"$root/server.json" <<JSON
{"pki_folder": "$root/pki", "hosts": ["console.test", "dp.test"],
 "listen": [{"host": "127.0.0.1", "port": 443}, {"host": "127.0.0.1", "port": 8443}],
 "record": "$root/exchanges.jsonl",
 "restore": {"server_host": "dp.test", "device_token": "$token", "images": "$root/images", "poll_ms": 5000},
 "routes": [{"method": "POST", "path": "/portal/api/v1/portal/agent/image-restore/introspec",
             "reply": {"status": 200, "json": {"role": "restore-admin", "console_version": "6.8.0"}}}]}
JSON

  local image="$root/images/$prefix/$image_name"
  local summary
  summary=$(python3 "$helper" image "$case" "$image")
  note image "$summary"
  local container
  container=$(python3 -c 'import json,sys; print(json.loads(sys.argv[1])["container_bytes"])' "$summary")
  sync

  "$build/stand-ins/macos/kext/sim-kextd" --socket "$root/kextd.sock" >"$root/kextd.log" 2>&1 &
  pids+=($!)
  wait_for "sim-kextd" test -S "$root/kextd.sock"
  "$build/stand-ins/servers/backup-server/backup-server-stand-in" "$root/server.json" >"$root/server.out" 2>&1 &
  pids+=($!)
  wait_for "the backup-server stand-in" grep -q '"ports"' "$root/server.out"
  local ca
  ca=$(sed -n 's/.*"ca":"\([^"]*\)".*/\1/p' "$root/server.out")
  CORVESSA_ROOT="$root" CORVESSA_SIM_WORLD="$root/world.json" CORVESSA_SIM_KEXTD="$root/kextd.sock" \
    CORVESSA_TEST_CA="$ca" sh tests/support/service-process/sim-mac-run.sh "$build/sim-mac/bin" \
    "$build/client/service/recovery-service/corvessa-recovery-service" &
  local service=$!
  pids+=("$service")
  export CORVESSA_ROOT="$root"
  wait_for "the recovery service" "$cli" --quiet get_status

  "$cli" --quiet pmx_login \
    '{"cms_address":"console.test","user":"restore-admin","pwd":"demo-Passw0rd","ssl_allow_untrust":false}' |
    grep -q '"user_name" : "restore-admin"' || failures+=("the sign-in to the console failed")

  local plan="{\"apfs_only\":true,\"restore_system\":false,\"container_size_map\":{\"CTR9\":$container},
    \"asr_vgs\":[],\"asr_volumes\":[{\"uuid\":\"VOL1\",\"role\":0,\"alias_name\":\"Scratch\",\"identifier\":\"disk9s3\",
      \"target_partition_number\":1,\"image_name\":\"$image_name\",
      \"target_info\":{\"container_identifier\":\"disk4\",\"replace\":true,
                       \"replace_info\":{\"volume_identifier\":\"disk4s2\"}}}],
    \"remove_vgs\":[],\"remove_volumes\":[]}"
  echo "-- ($case) restoring"
  local started status="" outcome="" last=0 elapsed progress
  started=$(now)
  "$cli" --quiet start_recovery "{\"main_account_id\":7,\"device_id\":1001,\"version_uuid\":\"v-20261215\",
    \"image_prefix\":\"$prefix\",\"encrypt_password\":\"demo-Encrypt\",\"restore_type\":0,
    \"workload_uid\":\"wl-bench-01\",\"namespace\":\"ns-bench\",\"connectionId\":\"bench\",
    \"device_resource_uuid\":\"wl-bench-01\",\"mapping_info\":$plan}" >"$root/start.json" || true
  # The service answers an accepted start with no reply, a refused one with its code.
  if grep -q '"code"' "$root/start.json"; then
    failures+=("the service refused the restore: $(tr -d '\n' <"$root/start.json")")
    CORVESSA_BENCH_LIMIT=0
  fi
  # --idle: once asr has started and holds, the service sits with the virtual
  # disk up and nothing read; its CPU time and the extension's pops over that
  # time. The restore's time leaves the hold out.
  if [ -n "${CORVESSA_BENCH_IDLE:-}" ] && [ ${#failures[@]} -eq 0 ]; then
    local polls=0 held_from ticks pops idle_from
    pops_now() { CORVESSA_SIM_KEXTD="$root/kextd.sock" "$build/stand-ins/macos/kext/simdisk" counters | sed -n 's/^pops //p'; }
    while ! asr_below "$service" && [ $polls -lt 2400 ]; do sleep 0.5; polls=$((polls + 1)); done
    held_from=$(now)
    if asr_below "$service"; then
      echo "-- ($case) idle for $CORVESSA_BENCH_IDLE s with the virtual disk up (asr held)"
      ticks=$(cpu_ticks "$service")
      pops=$(pops_now)
      idle_from=$(now)
      sleep "$CORVESSA_BENCH_IDLE"
      note idle_seconds "$(since "$idle_from")"
      note idle_cpu_seconds "$(python3 -c "print('%.3f' % (($(cpu_ticks "$service") - $ticks) / $(getconf CLK_TCK)))")"
      note idle_pops "$(($(pops_now) - pops))"
    else
      failures+=("asr did not start within 20 minutes")
    fi
    release_asr "$root/world.json"
    note held_seconds "$(since "$held_from")"
    started=$(python3 -c "print($started + $(since "$held_from"))")
  fi
  # The outcome, looked for four times a second; the progress every 30 s.
  while :; do
    status=$("$cli" --quiet get_status) || status=""
    outcome=$(sed -n 's/.*"restore_status" : "\([^"]*\)".*/\1/p' <<<"$status")
    elapsed=$(since "$started")
    [ -n "$outcome" ] && break
    if [ "${elapsed%.*}" -ge $((last + 30)) ]; then
      last=${elapsed%.*}
      progress=$(sed -n 's/.*"total_progress" : \([0-9.]*\).*/\1/p' <<<"$status" | head -n 1)
      echo "   ${progress:-0}% after ${last} s"
    fi
    [ "${elapsed%.*}" -lt "${CORVESSA_BENCH_LIMIT:-3600}" ] || break
    sleep 0.25
  done
  note restore_seconds "$elapsed"
  note outcome "${outcome:-none within ${CORVESSA_BENCH_LIMIT:-3600} s}"
  [ "$outcome" = complete ] || failures+=("the restore ended \"${outcome:-with no outcome}\"")

  # The job has ended once the backup server has its final report.
  local report=""
  for _ in $(seq 1 600); do
    report=$(grep -F '"path":"/image-restore/v1/restore/finish"' "$root/exchanges.jsonl" | tail -n 1) || true
    [ -n "$report" ] && break
    sleep 0.2
  done
  [ -n "$report" ] || failures+=("no final report within two minutes")
  note peak_rss_kb "$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$service/status" 2>/dev/null)"
  python3 - "$root/exchanges.jsonl" >>"$results" <<'PY'
import json, sys
# A batch route ("data", "extents") counts with its single one.
counts = {"read": 0, "extent": 0}
kinds = {"read": "read", "data": "read", "extent": "extent", "extents": "extent"}
total = 0
for line in open(sys.argv[1]):
    path = json.loads(line).get("path", "")
    if path.startswith("/stand-in/images/"):
        total += 1
        kind = kinds.get(path.rsplit("/", 1)[-1])
        if kind:
            counts[kind] += 1
print("requests=%d\nreads=%d\nextent_reads=%d" % (total, counts["read"], counts["extent"]))
PY

  # The network leg: the image's data extents over HTTPS from the same
  # stand-in, over one connection, then a connection a request.
  echo "-- ($case) baselines"
  local connections fetched wanted
  for connections in one close; do
    wanted=$(python3 "$helper" ranges "$image" https://dp.test:8443 "$prefix/$image_name" "$token" "$ca" \
             "$root/curl.conf" ${connections/one/} | python3 -c 'import json,sys; print(json.load(sys.stdin)["bytes"])')
    started=$(now)
    curl -K "$root/curl.conf" >"$root/curl.sizes" || failures+=("the curl download failed")
    note "curl_${connections}_seconds" "$(since "$started")"
    fetched=$(awk '{ n += $1 } END { printf "%.0f", n }' "$root/curl.sizes")
    [ "$fetched" = "$wanted" ] || failures+=("curl downloaded $fetched bytes of the $wanted of the data extents")
  done
  note curl_requests "$(wc -l <"$root/curl.sizes")"
  note curl_bytes "$fetched"

  note logs "$(find "$root/Library" -name 'log_*.txt' | sort | paste -sd '|')"
  stop_all
  unset CORVESSA_ROOT

  # The target against the image's container.
  local target=$root/targets/disk4s2.img want got
  if [ -f "$target" ]; then
    python3 "$helper" sha256 "$image" "$container" >"$root/want.sha" &
    python3 "$helper" sha256 "$target" "$container" >"$root/got.sha"
    wait $!
    want=$(cat "$root/want.sha")
    got=$(cat "$root/got.sha")
    if [ "$(stat -c %s "$target")" != "$container" ]; then
      note sha_verdict "FAILED: the target holds $(stat -c %s "$target") bytes, not $container"
      failures+=("the target is not the size of the container")
    elif [ "$want" = "$got" ]; then
      note sha_verdict "byte-identical to the image's container (SHA-256 ${got:0:16}...)"
    else
      note sha_verdict "FAILED: SHA-256 $got, the container's $want"
      failures+=("the target differs from the image's container")
    fi
  else
    note sha_verdict "FAILED: nothing was written to the target"
    failures+=("nothing was written to the target")
  fi
  rm -rf "$root/volumes" "$target"
  sync

  started=$(now)
  cp --sparse=always "$image" "$root/copy.img"
  note cp_seconds "$(since "$started")"
  rm -f "$root/copy.img"

  note failures "$(IFS='|'; echo "${failures[*]}")"
  python3 "$helper" report "$results" || verdict=FAILED
  # Only the report's figures stay; the case's files go.
  [ -n "${CORVESSA_BENCH_KEEP:-}" ] || find "$root" -mindepth 1 -maxdepth 1 ! -name results -exec rm -rf {} +
}

verdict=OK
began=$(now)
for case in "$@"; do
  run_case "$case"
  echo
done
echo "WHOLE-RESTORE $verdict ($(python3 -c "print('%.0f' % ($(now) - $began))") s in all)"
[ "$verdict" = OK ]
