#!/usr/bin/env bash
# Prints the scene index of a normal world, by its folder under assets/pieces: the entry of the piece pool's scene
# list that lays the code of the world's first piece. Usage: world_scene.sh [--start] NAME
# With --start it prints instead the driver's lines that make the next run begin at that world's first piece.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
start=
if [[ ${1:-} == --start ]]; then
    start=1
    shift
fi
world=${1:?usage: world_scene.sh [--start] NAME}
first=$(find "$root/assets/pieces/$world" -name '*.json' 2>/dev/null | sort | head -1 || true)
[[ -n $first ]] || { echo "no pieces for world '$world'" >&2; exit 2; }
code=$(grep -o '"codeTerrain": *"[^"]*"' "$first" | head -1 | sed 's/.*"\([^"]*\)"$/\1/')
line=$(grep -o '{"listTerrain": *\[[^]]*\]}' "$root/assets/scenes/LoadData.json" | grep -n "\"$code\"" | head -1 | cut -d: -f1)
[[ -n $line ]] || { echo "world '$world' (piece $code) is not in the track's scenes" >&2; exit 2; }
scene=$((line - 1))
if [[ -z $start ]]; then
    echo $scene
    exit 0
fi
printf 'set indexTypeTerrain %s\nset indexRunTerrain 0\nset pointRunTerrain 0\n' "$scene"
