# shellcheck shell=bash
# The wizard's part of the demo session, sourced by scripts/demo-session.sh
# --wizard once the recovery service runs: starts corvessa-recovery off screen
# and drives it through its pages with the widget kit's test control (a second
# start of the program carrying "quorkit-test:<command>"), as a user would:
# sign in, the Design Studio Mac, its version, the automatic plan, the summary
# and its confirmation, then the progress page until the restore is
# "Completed", and on to the Migration Assistant page, whose "Restore Now"
# hands the system over to Migration Assistant. Saves a picture of each page in
# $shots. Sets `outcome` ("complete" or "error", as the wizard shows the
# restore's end), `targets` (pairs "<backed-up image> <restored file>"),
# `restored_what` and `started`/`ended` around the restore; the session takes
# the service's status once the job has ended.
# Uses from the session: $build, $cli, $root, fail, wait_for, pids.

wizard="$build/corvessa-recovery-bundle/MacOS/corvessa-recovery"
shots=${CORVESSA_SCREENSHOT_DIR:-$build/demo-screenshots}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
rm -f "$shots"/[1-9]-*.png  # an earlier walk's pictures, which a shorter walk would leave
export QT_QPA_PLATFORM=offscreen QUORKIT_TEST_CONTROL=1 QUORKIT_LANGUAGE=enu TZ=UTC \
       QUORKIT_SINGLE_APP_ID="$root/wizard-instance" QUORKIT_SHEET_LOG="$root/wizard-sheets.log"
wizard_log="$root/Library/Quorvane/RedizuziRozaduvo/log/ui.log"

wizard_fail() {  # <why>: the wizard's last log lines and what it shows, then fail
  [ -f "$wizard_log" ] && tail -n 20 "$wizard_log" >&2
  [ -f "$root/shown.json" ] && echo "shown: $(shown_texts)" >&2
  fail "$*"
}

control() {  # <command...>: one command to the running wizard
  # Without a running wizard the command's start would become the wizard.
  kill -0 "$wizard_pid" 2>/dev/null || wizard_fail "the wizard ended ($(tail -n 3 "$root/wizard.out"))"
  timeout 60 "$wizard" "quorkit-test:$*" >/dev/null 2>&1 || wizard_fail "the wizard did not take \"$*\""
}

dump_shown() {  # what shows now, into $root/shown.json
  rm -f "$root/shown.json"
  control dump "$root/shown.json"
  for _ in $(seq 1 100); do [ -f "$root/shown.json" ] && return 0; sleep 0.05; done
  return 1
}

shown_texts() {  # the texts, buttons and list items of every shown window, one a line
  python3 -c '
import json, sys
for window in json.load(open(sys.argv[1])).get("windows", []):
    for key in ("title", "texts", "buttons", "items"):
        values = window.get(key) or []
        for text in [values] if isinstance(values, str) else values:
            print(text)' "$root/shown.json"
}

wait_shown() {  # <text> [seconds]: until a shown text holds <text> (default 60 s)
  local until=$((SECONDS + ${2:-60}))
  while [ $SECONDS -lt $until ]; do
    dump_shown && grep -qF -- "$1" <<<"$(shown_texts)" && return 0
    sleep 0.2
  done
  wizard_fail "the wizard did not show \"$1\""
}

wait_sheet() {  # <text>: until a sheet holding <text> was opened
  wait_for "the sheet \"$1\"" grep -qF -- "$1" "$root/wizard-sheets.log"
}

picture() {  # <name>: saves what shows as $shots/<name>.png
  rm -f "$shots/$1.png"
  control grab "$shots/$1.png"
  wait_for "the picture $1" test -s "$shots/$1.png"
  echo "  picture: $shots/$1.png"
}

echo
echo "== the wizard (off screen), driven through its pages"
# On the simulated Mac, whose `open` starts Migration Assistant.
sh tests/support/service-process/sim-mac-run.sh "$build/sim-mac/bin" "$wizard" >"$root/wizard.out" 2>&1 &
wizard_pid=$!
pids+=("$wizard_pid")
wait_for "the wizard" test -e "$QUORKIT_SINGLE_APP_ID"

echo "---- sign in to the management console"
wait_shown "Sign in to Corvessa Manager to proceed."
control type address console.test
control type account restore-admin
control type password demo-Passw0rd
picture 1-sign-in
control click Next

echo "---- the backed-up Macs: the Design Studio Mac"
wait_shown "Design Studio Mac"
picture 2-devices
control press Design Studio Mac
control click Next

echo "---- its version"
wait_shown "12/15"
picture 3-versions
control click Next

echo "---- the automatic plan"
wait_shown "Select Source Data"
picture 4-mapping
control click Next

echo "---- the summary, confirmed"
wait_shown "Source device name"
picture 5-summary
control click Next
wait_sheet "Are you sure you want to restore?"
control click "I understand that once the Corvessa Recovery Tool begins the restoration process, it cannot be" \
              "undone. Any existing data on my volume will be replaced."
picture 6-confirmation
sheets=$(wc -l <"$root/wizard-sheets.log")
started=$(date +%s.%N)
control click OK

echo "---- the restore's progress, until it ends"
# The wizard's own words for the end: its banner, and "Completed" on each row.
until=$((SECONDS + 300))
outcome=""
while [ -z "$outcome" ]; do
  [ $SECONDS -lt $until ] || wizard_fail "the restore did not end within five minutes"
  sleep 0.5
  # A warning instead of the progress page: the service refused the restore.
  warning=$(tail -n +$((sheets + 1)) "$root/wizard-sheets.log" | grep -F '"kind":"warning"' | head -n 1) || true
  [ -z "$warning" ] || wizard_fail "the wizard warned: $(python3 -c 'import json,sys; print(json.loads(sys.stdin.read())["text"])' <<<"$warning")"
  dump_shown || continue
  shown=$(shown_texts)
  if grep -qF "Device successfully restored at" <<<"$shown"; then
    grep -qxF "Completed" <<<"$shown" || continue
    outcome=complete
  elif grep -qF "Unable to restore" <<<"$shown"; then
    outcome=error
  fi
done
ended=$(date +%s.%N)
picture 7-progress-$outcome
grep -F -e "Completed" -e "Unable to restore" <<<"$shown" | sed 's/^/  the wizard shows: /'
code=""

# The plan restored the system volume group too: Next leads to the Migration
# Assistant page, whose "Restore Now" asks the service to ready the backed-up
# system, opens Migration Assistant and quits the wizard. The service serves
# the system until Migration Assistant and its daemon end (the simulated Mac's
# take a few seconds), then ends the job and sends its final report.
if [ "$outcome" = complete ]; then
  echo "---- Migration Assistant"
  control click Next
  wait_shown "Follow these steps:"
  picture 8-migration-assistant
  control click Restore Now
  for _ in $(seq 1 600); do kill -0 "$wizard_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$wizard_pid" 2>/dev/null && wizard_fail "the wizard did not open Migration Assistant and quit"
  echo "  the wizard opened Migration Assistant and quit"
fi

# The automatic plan put the backed-up Projects into a new volume of the
# system container: the target is the one added volume whose backing file
# the restore wrote (the service's other new volume, which serves the system
# to Migration Assistant, is never written).
written=$(python3 -c '
import json, os, sys
world, added = json.load(open(sys.argv[1])), os.path.realpath(sys.argv[2])
for container in world["containers"]:
    for volume in container["volumes"]:
        file = os.path.realpath(volume.get("file", "/"))
        if os.path.dirname(file) == added and os.path.exists(file):
            print(file)' "$root/world.json" "$root/volumes")
[ "$(wc -w <<<"$written")" -le 1 ] || fail "the restore wrote more than one new volume: $written"
targets=("CTR9_VOL1_{1}.img ${written:-none}")
restored_what="the Projects volume of the Design Studio Mac into a new volume, its system volume group for"
restored_what+=" Migration Assistant; the target matches its backup (SHA-256)."
