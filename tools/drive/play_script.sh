#!/usr/bin/env bash
# Replays one whole-game script with the driver in a fresh data folder. Usage: play_script.sh DRIVER SCRIPT
# A first line "# options: ..." passes options to the driver (e.g. --seed 7 --now 2026-01-05T12:00:00).
set -euo pipefail
driver=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=$(sed -n '1s/^# options: //p' "$script")
# Paths in the options are relative to the project's root; pictures land in the current folder.
root=$(cd "$(dirname "$0")/../.." && pwd)
options=${options//tests\//$root/tests/}
# shellcheck disable=SC2086
exec "$driver" --data-dir "$data" $options "$script"
