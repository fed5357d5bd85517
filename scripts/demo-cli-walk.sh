# shellcheck shell=bash
# The command-line part of the demo session, sourced by scripts/demo-session.sh
# once the recovery service runs: a scripted session over the service's socket
# with corvessa-recovery-cli, each request and reply printed, then a whole
# restore of the Design Studio Mac's version followed once a second. Sets
# `status` (the restore's last status), `outcome` and `code` from it, `targets`
# (pairs "<backed-up image> <restored file>"), `restored_what` and
# `started`/`ended` around the restore; defines cli_sign_out.
# Uses from the session: $cli, $root, $prefix, fail.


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
expect '"id" : "wl-studio-01"'
step "versions of the Design Studio Mac" list_version \
  '{"workload_uid":"wl-studio-01","workload_namespace":"ns-design","language":"en"}'
expect '"id" : "v-20261215"'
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
status=$step_reply
outcome=$(sed -n 's/.*"restore_status" : "\([^"]*\)".*/\1/p' <<<"$status")
code=$(python3 -c 'import json,sys; print((json.loads(sys.stdin.read()).get("error") or {}).get("code", ""))' <<<"$status")
# The plan's targets: the two volumes of the second internal disk.
targets=("CTR9_VG1_{1}.img $root/targets/disk4s1.img" "CTR9_VOL1_{1}.img $root/targets/disk4s2.img")
restored_what="a volume group and a volume of the Design Studio Mac; both targets match their backup (SHA-256)."

cli_sign_out() {
  step "sign out" logout
  grep -qE '"code" : 1$' <<<"$step_reply" || fail "the sign-out did not succeed"
  step "signed out" get_user_info
  expect '"code" : 7'
}
