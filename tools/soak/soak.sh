#!/usr/bin/env bash
# The long soak: builds quorvane-soak with the address and undefined-behaviour sanitizers (the `asan` preset) and
# plays many seeds side by side, each a fresh install, until each has played its game time or met a fault.
# Usage: tools/soak/soak.sh [GAME_SECONDS_PER_SEED [FIRST_SEED [SEEDS [PARALLEL]]]]
#        (defaults: 1800 s of game, seeds 1 to 16, four at a time; PRESET=release skips the sanitizers)
# Each seed's output is kept in build-soak/seed-N.log; the script ends with a line per seed and exits 1 when any
# seed failed or a sanitizer reported.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
seconds=${1:-1800}
first=${2:-1}
count=${3:-16}
parallel=${4:-4}
preset=${PRESET:-asan}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j3 --target quorvane-soak >/dev/null
binary=$([ "$preset" = release ] && echo build || echo "build-$preset")/quorvane-soak
logs=$root/build-soak
mkdir -p "$logs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
# Leak checks are off: the GL driver, loaded at run time, keeps memory that can't be named.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

one_seed() {
    local seed=$1 data
    data=$(mktemp -d)
    local start=$SECONDS status=0
    "$root/$binary" --seed "$seed" --data-dir "$data" --game-seconds "$seconds" >"$logs/seed-$seed.log" 2>&1 ||
        status=$?
    rm -rf "$data"
    local verdict=passed
    grep -q 'ERROR: AddressSanitizer\|runtime error:' "$logs/seed-$seed.log" && verdict="SANITIZER REPORT"
    [ $status -ne 0 ] && [ "$verdict" = passed ] && verdict="FAILED (status $status)"
    echo "seed $seed: $verdict, $(grep -o '[0-9]* s of game' "$logs/seed-$seed.log" | tail -1) in $((SECONDS - start)) s"
}
export -f one_seed
export root binary seconds logs
seq "$first" $((first + count - 1)) | xargs -P "$parallel" -I{} bash -c 'one_seed {}' | tee "$logs/summary.txt"
! grep -qv ': passed,' "$logs/summary.txt"
