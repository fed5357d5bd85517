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

fail() {
  echo
  echo "DEMO FAILED: $*" >&2
  [ -d "$root/Library" ] && find "$root/Library" -name 'log_*.txt' -exec tail -n 20 {} + >&2 || true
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
cp stand-ins/macos/tools/sim-mac/worlds/demo-mac.json "$root/world.json"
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
step "start the restore" start_recovery \
  '{"main_account_id":7,"device_id":1001,"version_uuid":"v-20261215","image_prefix":"studio-20261215",
    "encrypt_password":"demo-Encrypt","restore_type":0,"workload_uid":"wl-studio-01","namespace":"ns-design",
    "connectionId":"demo","mapping_info":{}}'
echo
echo "---- restore progress, once a second until it ends"
for _ in $(seq 1 120); do
  step_reply=$("$cli" --quiet get_status) || fail "get_status: no reply"
  echo "$step_reply" | tr -d '\n\t' && echo
  grep -qF '"restore_status"' <<<"$step_reply" && break
  sleep 1
done
grep -qF '"restore_status"' <<<"$step_reply" || fail "the restore did not end within two minutes"
outcome=$(sed -n 's/.*"restore_status" : "\([^"]*\)".*/\1/p' <<<"$step_reply")
step "sign out" logout
expect '"code"'
step "signed out" get_user_info
expect '"code" : 7'

echo
echo "---- what the management console and backup server received"
sed -n 's/.*"method":"\([^"]*\)","path":"\([^"]*\)","port":\([0-9]*\),"query":"\([^"]*\)".*/\1 \2?\4 (port \3)/p' \
  "$root/exchanges.jsonl"

echo
echo "DEMO OK: signed in, listed devices, versions and backup servers, read this Mac's disks and" \
     "the kernel extension, ran the restore to its end (\"$outcome\") and signed out."
