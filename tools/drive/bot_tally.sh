#!/usr/bin/env bash
# Lets the autopilot play one run on each of several seeds and prints how long it lasted on each, then the
# tally of runs that lasted the whole time.
# Usage: bot_tally.sh [--world NAME] [DRIVER] [SECONDS] [FIRST_SEED] [LAST_SEED]
#   --world: the normal world the runs start in, by its folder under assets/pieces (harbour, canyon, ...);
#   defaults: the first world of the line, build/quorvane-drive, 120 s, seeds 1 to 10. Runs three at a time.
#   BOT_LOGS=FOLDER keeps each run's output (with QUORVANE_BOT_TRACE=1, the autopilot's decisions) there.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
world=
if [[ ${1:-} == --world ]]; then
    world=$2
    shift 2
fi
driver=${1:-$root/build/quorvane-drive}
seconds=${2:-120}
first=${3:-1}
last=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The runs begin at the chosen world's first piece.
start=
[[ -z $world ]] || start=$("$root/tools/drive/world_scene.sh" --start "$world")

cat >"$work/run.txt" <<SCRIPT
until scene LoadData 10
set gameGuide NO
$start
until scene MainGame 60
wait 1
tap ClickPlayGame
bot $seconds
SCRIPT

play() {
    local seed=$1 data
    data=$(mktemp -d "$work/data.XXXX")
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        "$driver" --data-dir "$data" --seed "$seed" "$work/run.txt" >"$work/seed$seed.log" 2>&1 || true
    rm -rf "$data"
}
export -f play
export driver work

seq "$first" "$last" | xargs -P 3 -I{} bash -c 'play {}'

whole=0
runs=0
for seed in $(seq "$first" "$last"); do
    line=$(grep -m1 '^bot: [0-9]' "$work/seed$seed.log" || echo "bot: 0 s, failed to start")
    printf 'seed %2d: %s\n' "$seed" "${line#bot: }"
    runs=$((runs + 1))
    [[ $line == *"still running"* ]] && whole=$((whole + 1))
    if [[ -n ${BOT_LOGS:-} ]]; then
        mkdir -p "$BOT_LOGS"
        cp "$work/seed$seed.log" "$BOT_LOGS/"
    fi
done
echo "lasted $seconds s${world:+ in $world} on $whole of $runs seeds"
