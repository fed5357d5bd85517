#!/usr/bin/env bash
# The demo session, run by scripts/demo.sh inside a private network and mount
# namespace (tests/run-in-netns.sh): the backup-server stand-in as the
# management console and backup server on 443 and 8443, the simulated kernel
# (sim-kextd), and the real recovery service on the simulated Mac with its
# root paths in a temporary folder; then a scripted session over the service's
# socket, each request and reply printed.
#   scripts/demo-session.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
source_dir=$(pwd)

root=$(mktemp -d /tmp/corvessa-demo.XXXXXX)
pids=()
cleanup() {
  local status=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$root"
  exit "$status"
}
trap cleanup EXIT

fail() {  # the service's last log lines, then the one line that says why
  echo
  [ -d "$root/Library" ] && find "$root/Library" -name 'log_*.txt' -exec tail -n 20 {} + >&2 || true
  echo "DEMO FAILED: $*" >&2
  exit 1
}

wait_for() {  # <what> <command...>: up to 30 s
  local what=$1
  shift
  for _ in $(seq 1 150); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  fail "$what did not come up"
}

# The simulated Mac: the folders the service expects, the world file and the
# kernel extension's bundle in the application folder.
app="$root/Applications/Corvessa Recovery.app/Contents"
mkdir -p "$root/tmp" "$app/Corvessa Recovery Service.app/Contents/Resources" \
         "$root/Library/Application Support/com.apple.TCC" "$app/CorvessaKextV2.kext/Contents"
# The restore's targets, two volumes of the second internal disk, write into
# files of their own so the demo can compare them with the backup.
mkdir -p "$root/targets" "$root/volumes"
python3 - stand-ins/macos/tools/sim-mac/worlds/demo-mac.json "$root/world.json" "$root/targets" <<'PY'
import json, sys
world = json.load(open(sys.argv[1]))
world["volumes_root"] = sys.argv[3] + "/../volumes"  # volumes the restore mounts are real folders
for container in world["containers"]:
    for volume in container["volumes"]:
        if volume["id"] in ("disk4s1", "disk4s2"):
            volume["file"] = sys.argv[3] + "/" + volume["id"] + ".img"
json.dump(world, open(sys.argv[2], "w"), indent=1)
PY

# The backed-up images of the version the demo restores: sparse files of an
# 8 GiB container's image size, each an APFS container of 64 MiB of data whose
# first block is the label the simulated Mac reads (a System/Data group with
# its snapshot, and a single volume).
prefix=studio-20261215
mkdir -p "$root/images/$prefix"
python3 - "$root/images/$prefix" <<'PY'
import json, os, sys
folder = sys.argv[1]
image_size = 164282499072
container_bytes = 64 << 20
def volume(name, uuid, roles, snapshots=()):
    return {"name": name, "uuid": uuid, "roles": roles, "snapshots": list(snapshots)}
images = {
    "CTR9_VG1_{1}.img": {"volumes": [volume("Studio HD", "VG1-S", ["System"], ["com.apple.os.update-DEMO"]),
                                     volume("Studio HD - Data", "VG1-D", ["Data"])],
                         "groups": [[0, 1]]},
    "CTR9_VOL1_{1}.img": {"volumes": [volume("Projects", "VOL1", [])]},
}
for name, container in images.items():
    label = "CORVESSA-SIM-LABEL\n" + json.dumps({"content": "Apple_APFS", "size": container_bytes,
                                                  "container": container})
    with open(os.path.join(folder, name), "wb") as image:
        image.truncate(image_size)
        image.write(label.encode().ljust(4096, b"\0"))
        image.write(os.urandom(container_bytes - 4096))
PY
cat > "$app/CorvessaKextV2.kext/Contents/Info.plist" <<'PLIST'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>CFBundleIdentifier</key>
	<string>com.corvessa.recovery.kext-v2</string>
	<key>CFBundlePackageType</key>
	<string>KEXT</string>
</dict>
</plist>
PLIST

echo "== simulated kernel"
"$build/stand-ins/macos/kext/sim-kextd" --socket "$root/kextd.sock" >"$root/kextd.log" 2>&1 &
pids+=($!)
wait_for "sim-kextd" test -S "$root/kextd.sock"

echo "== management console and backup server (stand-in on 443 and 8443)"
mkdir -p "$root/pki"
sed "s|@ROOT@|$root|g" stand-ins/servers/backup-server/consoles/demo-console.json >"$root/console.json"
"$build/stand-ins/servers/backup-server/backup-server-stand-in" "$root/console.json" >"$root/server.out" 2>&1 &
pids+=($!)
wait_for "the backup-server stand-in" grep -q '"ports"' "$root/server.out"
ca=$(sed -n 's/.*"ca":"\([^"]*\)".*/\1/p' "$root/server.out")

echo "== recovery service"
export CORVESSA_ROOT="$root" CORVESSA_SIM_WORLD="$root/world.json" CORVESSA_SIM_KEXTD="$root/kextd.sock"
CORVESSA_TEST_CA="$ca" sh tests/support/service-process/sim-mac-run.sh "$build/sim-mac/bin" \
  "$build/client/service/recovery-service/corvessa-recovery-service" &
pids+=($!)
cli="$build/client/service/recovery-cli/corvessa-recovery-cli"
wait_for "the recovery service" "$cli" --quiet get_status

step_reply=""
step() {  # <title> <action> [json]: prints the exchange, keeps the reply
  echo
  echo "---- $1"
  step_reply=$("$cli" "${@:2}") || fail "$1: no reply"
  echo "$step_reply"
}
expect() {  # <text>: the last reply holds it
  grep -qF -- "$1" <<<"$step_reply" || fail "the reply does not hold $1"
}

step "sign in to the management console" pmx_login \
  '{"cms_address":"console.test","user":"restore-admin","pwd":"demo-Passw0rd","ssl_allow_untrust":false}'
expect '"user_name" : "restore-admin"'
step "the signed-in user" get_user_info
expect '"user_name" : "restore-admin"'
step "backed-up Macs" list_device
expect '"uid" : "wl-studio-01"'
step "versions of the Design Studio Mac" list_version \
  '{"workload_uid":"wl-studio-01","workload_namespace":"ns-design","language":"en"}'
expect '"version_uuid" : "v-20261215"'
step "backup servers" list_backup_server
expect '"display_ip" : "192.168.99.9"'
step "this Mac's disks" get_volume_info
expect '"macos_version" : "14.2.1"'
step "kernel extension" get_privilege_status '{"sub_action":"get_kext_status"}'
expect '"bundle_loaded" : true'
step "operating system" get_privilege_status '{"sub_action":"get_os_version"}'
expect '"os_version"'
plan='{"apfs_only":true,"restore_system":false,
  "container_size_map":{"CTR9":8589934592},
  "asr_vgs":[{"uuid":"VG1","image_name":"CTR9_VG1_{1}.img","snapshot_id":"com.apple.os.update-DEMO","apfs_volumes":[
      {"uuid":"VG1-S","role":1,"alias_name":"Studio HD","identifier":"disk9s1","target_partition_number":1,"image_name":"CTR9_VG1_{1}.img"},
      {"uuid":"VG1-D","role":64,"alias_name":"Studio HD - Data","identifier":"disk9s2","target_partition_number":2,
       "image_name":"CTR9_VG1_{1}.img"}],
    "target_info":{"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s1"}}}],
  "asr_volumes":[{"uuid":"VOL1","role":0,"alias_name":"Projects","identifier":"disk9s3","target_partition_number":1,
    "image_name":"CTR9_VOL1_{1}.img",
    "target_info":{"container_identifier":"disk4","replace":true,"replace_info":{"volume_identifier":"disk4s2"}}}],
  "remove_vgs":[],"remove_volumes":[]}'
started=$(date +%s.%N)
step "start the restore: a volume group and a volume of the Design Studio Mac" start_recovery \
  "{\"main_account_id\":7,\"device_id\":1001,\"version_uuid\":\"v-20261215\",\"image_prefix\":\"$prefix\",
    \"encrypt_password\":\"demo-Encrypt\",\"restore_type\":0,\"workload_uid\":\"wl-studio-01\",
    \"namespace\":\"ns-design\",\"connectionId\":\"demo\",\"device_resource_uuid\":\"wl-studio-01\",
    \"mapping_info\":$plan}"
echo
echo "---- restore progress, once a second until it ends"
for _ in $(seq 1 300); do
  step_reply=$("$cli" --quiet get_status) || fail "get_status: no reply"
  python3 -c '
import json, sys
s = json.loads(sys.stdin.read() or "null") or {}
volumes = ", ".join("%s %.0f%%%s" % (v.get("alias_name"), v.get("progress", 0),
                    " " + v["status"] if v.get("status") else "") for v in s.get("individual_progress") or [])
print("  %5.1f%%  %s" % (s.get("total_progress", 0), volumes or "(starting)"))' <<<"$step_reply"
  grep -qF '"restore_status"' <<<"$step_reply" && break
  sleep 1
done
grep -qF '"restore_status"' <<<"$step_reply" || fail "the restore did not end within five minutes"
ended=$(date +%s.%N)
outcome=$(sed -n 's/.*"restore_status" : "\([^"]*\)".*/\1/p' <<<"$step_reply")
code=$(python3 -c 'import json,sys; print((json.loads(sys.stdin.read()).get("error") or {}).get("code", ""))' <<<"$step_reply")
total=$(python3 -c 'import json,sys; print(int(json.loads(sys.stdin.read()).get("total_need_transferd", 0)))' <<<"$step_reply")
report=$(grep -F '"path":"/image-restore/v1/restore/finish"' "$root/exchanges.jsonl" | tail -n 1 |
         python3 -c 'import json,sys; print(json.loads(sys.stdin.read() or "{}").get("body", ""))')
echo
echo "---- the final report the backup server received"
echo "$report"

# Each target against the data of its backup image (the bytes asr wrote).
restored=""
verdict=""
if [ "$outcome" = complete ]; then
  for pair in "CTR9_VG1_{1}.img disk4s1" "CTR9_VOL1_{1}.img disk4s2"; do
    set -- $pair
    target="$root/targets/$2.img"
    [ -s "$target" ] || { verdict="nothing was written to the target $2"; break; }
    want=$(head -c 67108864 "$root/images/$prefix/$1" | sha256sum | cut -d' ' -f1)
    got=$(sha256sum "$target" | cut -d' ' -f1)
    echo "  $2: $got ($([ "$want" = "$got" ] && echo "matches the backup" || echo "DIFFERS from the backup $want"))"
    [ "$want" = "$got" ] || { verdict="the target $2 differs from its backup image"; break; }
  done
  [ -n "$verdict" ] || restored=yes
  seconds=$(python3 -c "print(max($ended - $started, 0.001))")
  echo "  throughput: $total bytes in ${seconds%.*} s = $(python3 -c "print(int($total / $seconds))") bytes/s"
else
  # The first failure of an image step, else the job's last failure.
  logs=$(find "$root/Library" -name 'log_*.txt' | sort)
  why=$(cat $logs 2>/dev/null | grep -F '[recovery_worker] [ERROR]' | head -n 1)
  [ -n "$why" ] || why=$(cat $logs 2>/dev/null | grep -F '[default_component] [ERROR]' |
                         grep -v 'connection-manager' | tail -n 1)
  why=$(sed 's/^.*\] //' <<<"$why")
  verdict="the restore ended \"$outcome\"${code:+ (code $code)}${why:+: $why}"
fi
step "sign out" logout
expect '"code"'
step "signed out" get_user_info
expect '"code" : 7'

echo
echo "---- what the management console and backup server received"
sed -n 's/.*"method":"\([^"]*\)","path":"\([^"]*\)","port":\([0-9]*\),"query":"\([^"]*\)".*/\1 \2?\4 (port \3)/p' \
  "$root/exchanges.jsonl"

[ -n "$restored" ] || fail "NOT RESTORED: $verdict"
echo
echo "DEMO OK: RESTORED a volume group and a volume of the Design Studio Mac; both targets match their" \
     "backup (SHA-256)."
