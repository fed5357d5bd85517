#!/usr/bin/env bash
# The demo session, run by scripts/demo.sh inside a private network and mount
# namespace (tests/run-in-netns.sh): the backup-server stand-in as the
# management console and backup server on 443 and 8443, the simulated kernel
# (sim-kextd), and the real recovery service on the simulated Mac with its
# root paths in a temporary folder; then a scripted session over the service's
# socket, each request and reply printed, or with --wizard the wizard off screen,
# driven through its pages (scripts/demo-wizard-walk.sh), with a picture of each
# page in $CORVESSA_SCREENSHOT_DIR (default: <build folder>/demo-screenshots).
#   scripts/demo-session.sh <build folder> [--wizard]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
source_dir=$(pwd)
mode=${2:-}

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

. scripts/poll.sh
wait_for() {  # <what> <command...>: up to 30 s
  local what=$1
  shift
  poll_up "$@" || fail "$what did not come up"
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
# Migration Assistant shows long enough for the service's look (a second after
# the wizard's request, then every second) to find it, and so does its daemon.
world["migration_assistant"] = {"seconds": 5, "daemon_seconds": 3}
for container in world["containers"]:
    for volume in container["volumes"]:
        if volume["id"] in ("disk4s1", "disk4s2"):
            volume["file"] = sys.argv[3] + "/" + volume["id"] + ".img"
json.dump(world, open(sys.argv[2], "w"), indent=1)
PY

# The backed-up images of the version the demo restores: sparse files of an
# 8 GiB container's image size, each an APFS container of 64 MiB of data whose
# first block is the label the simulated Mac reads (a System/Data group with
# its snapshot, and a single volume); and the version's description of the
# backed-up Mac's disks, which the console lists and the wizard maps from.
prefix=studio-20261215
mkdir -p "$root/images/$prefix"
python3 - "$root/images/$prefix" "$root/device-spec.json" <<'PY'
import json, os, sys
folder, spec_file = sys.argv[1:3]
image_size = 164282499072
container_bytes = 64 << 20
def volume(name, uuid, roles, snapshots=()):
    return {"name": name, "uuid": uuid, "roles": roles, "snapshots": list(snapshots)}
group_image, volume_image = "CTR9_VG1_{1}.img", "CTR9_VOL1_{1}.img"
images = {
    group_image: {"volumes": [volume("Studio HD", "VG1-S", ["System"], ["com.apple.os.update-DEMO"]),
                              volume("Studio HD - Data", "VG1-D", ["Data"])],
                  "groups": [[0, 1]]},
    volume_image: {"volumes": [volume("Projects", "VOL1", [])]},
}
for name, container in images.items():
    label = "CORVESSA-SIM-LABEL\n" + json.dumps({"content": "Apple_APFS", "size": container_bytes,
                                                  "container": container})
    with open(os.path.join(folder, name), "wb") as image:
        image.truncate(image_size)
        image.write(label.encode().ljust(4096, b"\0"))
        image.write(os.urandom(container_bytes - 4096))

def backed_up(name, slice, uuid, role, image, image_slice, used):  # image_slice: its slice in its image
    return {"alias_name": name, "identifier": "disk9s%d" % slice, "uuid": uuid, "role": role, "type": 1,
            "disk_number": 9, "partition_number": slice, "target_partition_number": image_slice,
            "image_name": image, "used_size": used}
container_size = 8 << 30
spec = {"device_spec": {
    "os_name": "14.2.1-x64-arm", "cpu_number": 8, "memory_size": 16384, "hw_model": "Mac14,2",
    "snapshot_start_time": "1797336000",
    "images": [{"image_name": name, "length": container_size, "used_length": container_bytes, "apfs_only": True,
                "apfs_offset": 0, "apfs_length": container_size, "hfs_offset": 0, "hfs_length": 0}
               for name in images],
    "disk_layout": {"apfs_containers": [{
        "identifier": "disk9", "disk_number": 9, "uuid": "CTR9", "block_size": 4096, "bus_protocol": "Apple Fabric",
        "total_size": container_size, "used_size": 2 * container_bytes,
        "physical_stores": [{"identifier": "disk8s2", "uuid": "CTR9-STORE", "size": container_size, "internal": True}],
        "apfs_volume_groups": [{
            "uuid": "VG1", "type": 1, "is_boot_volume_group": True, "image_name": group_image,
            "snapshot_id": "com.apple.os.update-DEMO",
            "apfs_volumes": [backed_up("Studio HD", 1, "VG1-S", 1, group_image, 1, container_bytes // 2),
                             backed_up("Studio HD - Data", 2, "VG1-D", 64, group_image, 2, container_bytes // 2)]}],
        "apfs_volumes": [backed_up("Projects", 3, "VOL1", 0, volume_image, 1, container_bytes)]}]}}}
json.dump(spec, open(spec_file, "w"))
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
python3 - stand-ins/servers/backup-server/consoles/demo-console.json "$root" >"$root/console.json" <<'PY'
import json, sys
script, root = sys.argv[1:3]
spec_text = json.dumps(open(root + "/device-spec.json").read())[1:-1]  # a JSON text inside a JSON text
print(open(script).read().replace("@ROOT@", root).replace("@STUDIO_DEVICE_SPEC@", spec_text))
PY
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

# The restore, driven over the socket or through the wizard's pages.
if [ "$mode" = --wizard ]; then
  source scripts/demo-wizard-walk.sh
else
  source scripts/demo-cli-walk.sh
fi

# The service sends its final report once the job has ended: in the wizard's
# walk, once Migration Assistant has.
report=""
for _ in $(seq 1 600); do
  report=$(grep -F '"path":"/image-restore/v1/restore/finish"' "$root/exchanges.jsonl" | tail -n 1) || true
  [ -n "$report" ] && break
  sleep 0.2
done
[ -n "$report" ] || fail "the backup server received no final report within two minutes"
echo
echo "---- the final report the backup server received"
report=$(python3 -c 'import json,sys; print(json.loads(sys.stdin.read()).get("body", ""))' <<<"$report")
echo "$report"
# It must say what the wizard or the client saw: all of it transferred.
report_verdict=$(python3 -c '
import json, sys
report = json.loads(sys.stdin.read() or "{}")
status, total, sent = report.get("client_status"), report.get("total"), report.get("transfered")
if status != "complete":
    print("the final report says \"%s\"" % status)
elif not isinstance(total, int) or total <= 0 or sent != total:
    print("the final report transferred %s of %s bytes" % (sent, total))' <<<"$report")
[ "$mode" != --wizard ] || status=$("$cli" --quiet get_status) || fail "get_status: no reply"
total=$(python3 -c 'import json,sys; print(int(json.loads(sys.stdin.read()).get("total_need_transferd", 0)))' <<<"$status")

# Each target against the data of its backup image (the bytes asr wrote).
restored=""
verdict=""
if [ "$outcome" = complete ]; then
  [ ${#targets[@]} -gt 0 ] || verdict="no target was restored"
  for pair in "${targets[@]}"; do
    set -- $pair
    name=$(basename "$2" .img)
    [ -s "$2" ] || { verdict="nothing was written to the target $name"; break; }
    want=$(head -c 67108864 "$root/images/$prefix/$1" | sha256sum | cut -d' ' -f1)
    got=$(sha256sum "$2" | cut -d' ' -f1)
    echo "  $name: $got ($([ "$want" = "$got" ] && echo "matches the backup" || echo "DIFFERS from the backup $want"))"
    [ "$want" = "$got" ] || { verdict="the target $name differs from its backup image"; break; }
  done
  [ -n "$verdict" ] || verdict=$report_verdict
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
[ "$mode" = --wizard ] || cli_sign_out

echo
echo "---- what the management console and backup server received"
python3 - "$root/exchanges.jsonl" <<'PY'
import json, re, sys
# One line an exchange; a run of reads of one image, which differ only in
# their offset, as one line.
lines = []
for text in open(sys.argv[1]):
    exchange = json.loads(text)
    query = exchange.get("query", "")
    line = "%s %s?%s (port %s)" % (exchange.get("method"), exchange.get("path"), query, exchange.get("port"))
    run = re.sub(r"(^|&)offset=\d+", r"\1offset=*", query) if exchange.get("path") == "/stand-in/images/read" else None
    if run and lines and lines[-1][0] == run:
        lines[-1][2] += 1
    else:
        lines.append([run, line, 1])
for run, line, count in lines:
    print(line if count == 1 else "%s and %d more such reads" % (line, count - 1))
PY

[ -n "$restored" ] || fail "NOT RESTORED: $verdict"
echo
echo "DEMO OK: RESTORED $restored_what"
