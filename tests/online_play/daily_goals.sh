#!/usr/bin/env bash
# The daily mission and challenge against the stand-in server on loopback: the first record after a start-up is
# taken without asking and shown in its box; a cancelled mission fetches the day's record again, which then waits
# for Apply; the goals in play are still there after a restart.
# Usage: daily_goals.sh DRIVER SERVER
set -euo pipefail
driver=$1
server=$2
work=$(mktemp -d)
. "$(dirname "$0")/lib/stand_in.sh"
now=2026-01-07T12:00:00
start_server "$now"

play() {  # play SCRIPT_FILE: the driver's output goes to $work/out
    "$driver" --data-dir "$work/game" --seed 4 --now "$now" --server "$url" "$1" >"$work/out" 2>&1 || {
        cat "$work/out"
        echo "the script failed"
        exit 1
    }
}

fail() {
    cat "$work/out"
    echo "$1"
    exit 1
}

# The stand-in server's records of that day.
cat >"$work/first.txt" <<'SCRIPT'
until scene MainGame 30
until dataMissionsUse 20260107;1;1;12;1;2 30
until dataChallengeUse 20260107;1;TRACK;5;1,3 30
get dataMissionsUse
get dataChallengeUse
tap ButtonMissionsClick
wait 0.6
screen
tap ButtonApplyCancelClick
until dataMissionsNew 20260107;1;1;12;1;2 30
wait 1
get dataMissionsUse
get dataMissionsNew
key escape
wait 0.5
tap ButtonMissionsClick
wait 0.6
tap ButtonApplyCancelClick
wait 0.5
get dataMissionsUse
key escape
wait 0.5
SCRIPT
play "$work/first.txt"
records=$(grep -E '^[0-9]+;[0-9]+;' "$work/out" || true)
[ "$(echo "$records" | wc -l)" -ge 4 ] || fail "the day's records were not taken: $records"
mission=$(echo "$records" | sed -n 1p)
echo "$records" | sed -n 2p | grep -qE '^[0-9]+;[0-9]+;[A-Z]+;[0-6];[0-9]+,[0-9]+$' || fail "no challenge in play"
grep -q 'Panel/Apply/Text .* "Cancel"' "$work/out" || fail "the box does not offer Cancel for the mission in play"
# after the cancel the mission is out of play until Apply takes the fetched record again
[ "$(echo "$records" | sed -n 3p)" = "$mission" ] || fail "the cancelled mission was not fetched again"
[ "$(echo "$records" | sed -n 4p)" = "$mission" ] || fail "Apply did not take the fetched mission"

cat >"$work/again.txt" <<'SCRIPT'
until scene MainGame 30
wait 1
get dataMissionsUse
SCRIPT
play "$work/again.txt"
grep -qx "$mission" "$work/out" || fail "the mission in play was lost at the restart"
echo "daily goals: taken, cancelled, fetched again, applied and kept: $mission"
