#!/usr/bin/env bash
# A short soak: three seeds of random input and autopilot runs, side by side, four minutes of game each (faster
# than real time, with nothing drawn). Any hang, stuck state or balance below zero fails it. The long soak under
# the sanitizers is tools/soak/soak.sh. Usage: short_soak.sh QUORVANE_SOAK
set -euo pipefail
soak=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for seed in 1 2 3; do
    mkdir "$work/$seed"
    timeout 300 "$soak" --seed "$seed" --data-dir "$work/$seed" --game-seconds 240 >"$work/$seed.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    seed=$((i + 1))
    if wait "${pids[$i]}"; then
        tail -1 "$work/$seed.log" | sed "s/^/seed $seed: /"
    else
        status=1
        echo "seed $seed failed:"
        grep -v '^\(display\|track pieces\|animation\|notification\|No flag\)' "$work/$seed.log" | tail -40
    fi
done
exit $status
