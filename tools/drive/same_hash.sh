#!/usr/bin/env bash
# Plays the same script twice with the same seed and start date, each in a fresh data folder, and fails unless
# both runs end in the same state. Usage: same_hash.sh DRIVER SCRIPT
set -euo pipefail
driver=$1
script=$2
hashes=()
for run in 1 2; do
    data=$(mktemp -d)
    hash=$("$driver" --data-dir "$data" --seed 11 --now 2026-01-05T12:00:00 "$script" 2>/dev/null |
        grep -o '"state_hash": "[0-9a-f]*"' | tail -n 1)
    rm -rf "$data"
    [ -n "$hash" ] || { echo "run $run printed no state"; exit 1; }
    hashes+=("$hash")
done
echo "${hashes[0]} / ${hashes[1]}"
[ "${hashes[0]}" = "${hashes[1]}" ]
