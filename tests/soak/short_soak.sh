#!/usr/bin/env bash
# A short soak: three seeds of random input and autopilot runs, side by side, three minutes of game each (faster
# than real time, with nothing drawn). Any hang, stuck state or balance below zero fails it; a seed that has not
# finished after 15 minutes on the clock counts as hung. The long soak under
# the sanitizers is tools/soak/soak.sh. Usage: short_soak.sh QUORVANE_SOAK
set -euo pipefail
soak=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for seed in 1 2 3; do
    mkdir "$work/$seed"
    timeout 900 "$soak" --seed "$seed" --data-dir "$work/$seed" --game-seconds 180 >"$work/$seed.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    seed=$((i + 1))
    seed_status=0
    wait "${pids[$i]}" || seed_status=$?
    if [ $seed_status -eq 0 ]; then
        tail -1 "$work/$seed.log" | sed "s/^/seed $seed: /"
    else
        status=1
        [ $seed_status -eq 124 ] && echo "seed $seed hung: no end after 15 minutes" || echo "seed $seed failed:"
        grep -v '^\(display\|track pieces\|animation\|notification\|No flag\)' "$work/$seed.log" | tail -40
    fi
done
exit $status
