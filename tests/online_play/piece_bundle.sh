#!/usr/bin/env bash
# The downloadable piece bundle against the stand-in server: a packed bundle is downloaded once and then served
# from the cache, and a damaged one, or none at all, leads on with the shipped pieces into the main scene.
# Usage: piece_bundle.sh DRIVER SERVER (the packer lies beside the driver)
set -euo pipefail
driver=$1
server=$2
packer=$(dirname "$driver")/quorvane-pack-pieces
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
. "$(dirname "$0")/lib/stand_in.sh"
bundle=$work/server/AssetBundles/Android/terrainsdata

start_server
# Every template the loading scene ships goes into the bundle.
pieces=$(grep -o '"pieces/[a-z]*/[a-z0-9]*"' "$root/assets/scenes/LoadData.json" | wc -l)

printf 'until scene MainGame 40\nwait 0.5\n' >"$work/start.txt"
start() {  # start EXPECTED_LOG_LINE
    "$driver" --data-dir "$work/game" --seed 2 --server "$url" "$work/start.txt" >"$work/game.out" 2>&1 || {
        cat "$work/game.out"
        exit 1
    }
    grep -q "$1" "$work/game.out" || {
        cat "$work/game.out"
        echo "expected: $1"
        exit 1
    }
}

start "the server has no bundle; the shipped pieces serve"
"$packer" --out "$bundle" --scene "$root/assets/scenes/LoadData.json" >/dev/null
start "$pieces pieces from the bundle"
[ -n "$(ls "$work/game/downloads")" ] || { echo "the bundle was not kept"; exit 1; }
start "$pieces pieces from the bundle"
head -c 3000 /dev/urandom >"$bundle"  # a new version, and a damaged one
start "the bundle is refused"
echo "piece bundle: downloaded, kept, and refused when damaged"
