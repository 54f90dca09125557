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
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
bundle=$work/server/AssetBundles/Android/terrainsdata

"$server" --port 0 --data-dir "$work/server" >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
    grep -q listening "$work/server.out" 2>/dev/null && break
    sleep 0.1
done
url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.out")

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
start "54 pieces from the bundle"
[ -n "$(ls "$work/game/downloads")" ] || { echo "the bundle was not kept"; exit 1; }
start "54 pieces from the bundle"
head -c 3000 /dev/urandom >"$bundle"  # a new version, and a damaged one
start "the bundle is refused"
echo "piece bundle: downloaded, kept, and refused when damaged"
