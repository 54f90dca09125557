#!/usr/bin/env bash
# Builds the Release game and runs the benchmark's two passes over one seed, each in a fresh data folder, without
# a display or a sound card: the logic timed with nothing drawn, then every frame drawn for the draw calls and
# triangles. Usage: tools/bench/bench.sh [PLAY_SECONDS [SEED]]   (defaults: 300 s of play, seed 21)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
seconds=${1:-300}
seed=${2:-21}
cmake --preset release >/dev/null
cmake --build --preset release -j3 --target quorvane-bench >/dev/null
status=0
for pass in --no-draw --draw; do
    data=$(mktemp -d)
    flag=$pass
    [ "$pass" = --draw ] && flag=
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        build/quorvane-bench --data-dir "$data" --seed "$seed" --now 2026-01-05T12:00:00 \
        --play-seconds "$seconds" $flag 2>/dev/null || status=$?
    rm -rf "$data"
done
exit "$status"
