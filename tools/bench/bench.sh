#!/usr/bin/env bash
# Builds the Release game and runs every pass of the benchmark, each in a fresh data folder, without a display or
# a sound card: the logic timed with nothing drawn; drawing at 540 x 960 against the bare reference scene, with
# the most resident memory; the start to the menu (three times); memory and nodes over a long stretch of play.
# Usage: tools/bench/bench.sh [PLAY_SECONDS [SEED [MINUTES]]]   (defaults: 300 s of play, seed 21, 60 minutes)
# Exit status 3 when any figure is over its budget.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
seconds=${1:-300}
seed=${2:-21}
minutes=${3:-60}
cmake --preset release >/dev/null
cmake --build --preset release -j3 --target quorvane-bench >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
status=0
pass() {
    echo "== quorvane-bench $*"
    local data
    data=$(mktemp -d)
    build/quorvane-bench --data-dir "$data" --seed "$seed" --now 2026-01-05T12:00:00 "$@" 2>/dev/null || status=$?
    rm -rf "$data"
}
pass --no-draw --play-seconds "$seconds"
pass --draw-compare --window 540x960 --play-seconds 60
for _ in 1 2 3; do pass --startup; done
pass --memory --minutes "$minutes"
exit "$status"
