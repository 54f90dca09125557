#!/usr/bin/env bash
# Replays one whole-game script with the driver in a fresh data folder. Usage: play_script.sh DRIVER SCRIPT
# A first line "# options: ..." passes options to the driver (e.g. --seed 7 --now 2026-01-05T12:00:00).
# A line "# restart" ends one launch of the game and starts the next on the same data folder, so that a script
# can check what a player finds again after quitting.
set -euo pipefail
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=$(sed -n '1s/^# options: //p' "$script")
# Paths in the options are relative to the project's root; pictures land in the current folder.
root=$(cd "$(dirname "$0")/../.." && pwd)
options=${options//tests\//$root/tests/}
launches=$(grep -c '^# restart$' "$script" || true)
for launch in $(seq 0 "$launches"); do
    echo "launch $((launch + 1)) of $((launches + 1))"
    # shellcheck disable=SC2086
    awk -v want="$launch" '/^# restart$/ { part++; next } part == want' "$script" |
        "$driver" --data-dir "$data" $options
done
