#!/usr/bin/env bash
# An hour of game time with the autopilot, reviving: the hour is played as several tours side by side (the
# driver's `tour` command, each on its own seed and data folder), and their tallies are summed: the item kinds
# met against those the content places, the scene kinds entered, the rides, and every stuck state.
# Usage: bot_hour.sh [--world NAME] [DRIVER] [SECONDS] [TOURS] [FIRST_SEED]
#   defaults: the first world of the line, build/quorvane-drive, 3600 s in all, 6 tours, seeds from 1. Runs three
#   at a time. TOUR_LOGS=FOLDER keeps each tour's output there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
world=
if [[ ${1:-} == --world ]]; then
    world=$2
    shift 2
fi
driver=${1:-$root/build/quorvane-drive}
seconds=${2:-3600}
tours=${3:-6}
first=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=
[[ -z $world ]] || start=$("$root/tools/drive/world_scene.sh" --start "$world")
cat >"$work/tour.txt" <<SCRIPT
until scene LoadData 10
set gameGuide NO
set bonusFirst 1
$start
until scene MainGame 60
wait 1
tap ClickPlayGame
tour $((seconds / tours))
SCRIPT

play() {
    local seed=$1 data
    data=$(mktemp -d "$work/data.XXXX")
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        "$driver" --data-dir "$data" --seed "$seed" "$work/tour.txt" >"$work/tour$seed.log" 2>&1 || true
    rm -rf "$data"
}
export -f play
export driver work

seq "$first" $((first + tours - 1)) | xargs -P 3 -I{} bash -c 'play {}'

if [[ -n ${TOUR_LOGS:-} ]]; then
    mkdir -p "$TOUR_LOGS"
    cp "$work"/tour*.log "$TOUR_LOGS/"
fi
for seed in $(seq "$first" $((first + tours - 1))); do
    grep -q '^tour: time' "$work/tour$seed.log" || echo "tour on seed $seed did not finish: $(tail -1 "$work/tour$seed.log")"
done
# Sum the tours' lines: "tour: time|runs|revives N", "tour: scene|ride NAME N", "tour: item NAME MET placed N".
cat "$work"/tour*.log | awk '
    /^tour: (time|runs|revives) / { total[$2] += $3 }
    /^tour: scene / { scene[$3] += $4 }
    /^tour: ride / { ride[$3] += $4 }
    /^tour: item / { met[$3] += $4; if ($6 > placed[$3]) placed[$3] = $6 }
    /^tour: stuck / { sub(/^tour: stuck /, ""); stuck[++stucks] = $0 }
    END {
        printf "played %d s of game time in %d runs, %d revives\n", total["time"], total["runs"], total["revives"]
        printf "scenes entered:"; for (s in scene) printf " %s %d", s, scene[s]; printf "\n"
        printf "rides begun:"; for (r in ride) printf " %s %d", r, ride[r]; printf "\n"
        printf "item kinds met (of those the content places):"
        for (i in met) printf " %s %d", i, met[i]; printf "\n"
        never = ""
        for (i in met) if (met[i] == 0) never = never " " i
        for (s in scene) if (scene[s] == 0) nosc = nosc " " s
        printf "never met:%s\n", never == "" ? " none" : never
        printf "scene kinds never entered:%s\n", nosc == "" ? " none" : nosc
        if (stucks == 0) print "stuck states: none"
        for (k = 1; k <= stucks; ++k) print "stuck: " stuck[k]
    }'
