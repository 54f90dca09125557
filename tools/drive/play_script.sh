#!/usr/bin/env bash
# Replays one whole-game script with the driver in a fresh data folder. Usage: play_script.sh DRIVER SCRIPT
# A first line "# options: ..." passes options to the driver (e.g. --seed 7 --now 2026-01-05T12:00:00).
# A line "# restart" ends the game there and starts it again on the same data folder, so that a script can check
# what a new launch reads back.
set -euo pipefail
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=$(sed -n '1s/^# options: //p' "$script")
# Paths in the options are relative to the project's root; pictures land in the current folder.
root=$(cd "$(dirname "$0")/../.." && pwd)
options=${options//tests\//$root/tests/}
parts=$(grep -c '^# restart$' "$script" || true)
mkdir -p "$data/game"
for ((part = 0; part <= parts; part++)); do
    awk -v want="$part" '/^# restart$/ { ++n; next } n == want' "$script" >"$data/part.txt"
    # shellcheck disable=SC2086
    "$driver" --data-dir "$data/game" $options "$data/part.txt"
done
