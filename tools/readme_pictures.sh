#!/usr/bin/env bash
# Regenerates the README's pictures from the real game: the menu and a moment of a run, played by the autopilot.
# Usage: tools/readme_pictures.sh  (after ./run --build-only)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out="$root/docs/pictures"
mkdir -p "$out"
"$root/build/quorvane-drive" --data-dir "$data" --seed 4 <<SCRIPT
until scene LoadData 10
set gameGuide NO
until scene MainGame 60
wait 2
shot $out/menu.png
tap ClickPlayGame
wait 2.5
bot 17
shot $out/run.png
SCRIPT
