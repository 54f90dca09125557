#!/bin/bash
# Contact sheets of the game, laid out with `montage`: the worlds, the cast, every item and every page, as a
# player browsing a store would see them, and the README's pictures.
#
#     tools/sheets/make_sheets.sh [OUT_DIR]            # all sheets (default: build/sheets)
#     tools/sheets/make_sheets.sh OUT_DIR hero_clips   # one sheet by name
#
# Sheets: worlds (each normal world at six moments of a run, from the real game played by the autopilot),
# hero_poses (every hero in six poses), items (every pickup on the track and what the power-ups put on the
# hero), pages (the menu, every page and box, and the run's display), readme (the README's pictures, into
# docs/pictures); the cast's own sheets below (heroes, fit, boards, jetpacks, boats); and of the first hero:
# hero (six poses, seen from the chase camera and from the front), hero_clips (every hero clip as a strip of
# frames), chaser, car, board. Needs a build (quorvane-sheet, quorvane-drive) and ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/sheets}
only=${2:-}
tool=$root/build/quorvane-sheet
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# frames MODEL VIEW SIZE NAME POSE... : renders poses into $work/NAME/, one PNG each, in order. The picture
# frames $frame units of height around $look (the guard is taller than the heroes).
frame=3.6
look=1.5
frames() {
    local model=$1 view=$2 size=$3 name=$4
    shift 4
    "$tool" --view "$view" --size "$size" --frame "$frame" --look "$look" --out "$work/$name" "$model" "$@" \
        > /dev/null
}

# strip MODEL VIEW STATE LENGTH COUNT [LIFT [FRAME [ITEM]]] : COUNT frames spread over the clip's first LENGTH
# seconds, in a labelled row; LIFT raises the model (airborne clips, whose height the game moves), FRAME widens the
# view (falls that travel), ITEM is attached as the game would (a board under the feet); "-" keeps a default.
rows=()
strip() {
    local model=$1 view=$2 state=$3 length=$4 count=$5 lift=${6:--} height=${7:--} item=${8:--}
    local name="strip_${#rows[@]}" poses=() extra=() i
    [[ $lift != - ]] && extra+=(--lift "$lift")
    [[ $item != - ]] && extra+=(--attach "$item")
    for ((i = 0; i < count; i++)); do
        poses+=("$state@$(awk -v l="$length" -v i="$i" -v n="$count" 'BEGIN { printf "%.3f", l * i / (n - 1) }')")
    done
    local saved=$frame
    [[ $height != - ]] && frame=$height
    frames "$model" "$view" 200x250 "$name" "${extra[@]}" "${poses[@]}"
    frame=$saved
    montage "$work/$name"/*.png -tile "${count}x1" -geometry +1+1 "$work/$name.png"
    convert "$work/$name.png" -gravity northwest -background white -splice 0x24 -pointsize 18 \
        -annotate +6+2 "$state ($view, ${length} s)" "$work/$name.png"
    rows+=("$work/$name.png")
}

want() { [[ -z "$only" || "$only" == "$1" ]]; }

# caption FILE TEXT: a title strip above a picture
caption() {
    convert "$1" -gravity northwest -background white -splice 0x24 -pointsize 18 -annotate +6+2 "$2" "$1"
}

drive=$root/build/quorvane-drive
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

# The normal worlds by their index in the track's list, with a piece to start on and the seed of the run.
worlds=("0 Harbour-line - 5" "1 Canyon-works C01 11" "4 Lantern-market L01 7")
if want worlds; then
    rows=()
    for world in "${worlds[@]}"; do
        read -r index name piece seed <<< "$world"
        shots=$work/world_$index
        mkdir -p "$shots"
        data=$(mktemp -d)
        {
            printf 'until scene LoadData 10\nset gameGuide NO\nset bonusFirst 1\nset indexTypeTerrain %s\n' "$index"
            if [[ $piece != - ]]; then
                printf 'set indexRunTerrain 0\nset pointRunTerrain 0\nset listCodeTerrain %s\n' "$piece"
            fi
            printf 'until scene MainGame 60\nwait 2\nshot %s/1.png\ntap ClickPlayGame\nwait 1.2\nshot %s/2.png\n' \
                "$shots" "$shots"
            # the autopilot plays on; a moment after the run has ended shows the offer to go on
            for moment in 3 4 5 6; do printf 'bot 7\nshot %s/%s.png\n' "$shots" "$moment"; done
        } | "$drive" --data-dir "$data" --seed "$seed" > "$work/world_$index.log" 2>&1 || true
        rm -rf "$data"
        montage "$shots"/*.png -tile 6x1 -geometry 270x480+2+2 "$work/world_$index.png"
        caption "$work/world_$index.png" "${name//-/ }: menu, start, then every 7 s of the autopilot's run"
        rows+=("$work/world_$index.png")
    done
    montage "${rows[@]}" -tile 1x -geometry +0+4 "$out/worlds.png"
fi

if want hero_poses; then
    rows=()
    for model in "$root"/assets/models/cast/hero_*.json; do
        code=$(basename "$model" .json)
        poses=(RunNormal@0.06 LeftNormal@0.06 JumpNormal@0.34 DownNormal@0.26 IdleMenu@0)
        frames "models/cast/$code" rear 200x250 "${code}_rear" "${poses[@]:0:4}"
        frames "models/cast/$code" three 200x250 "${code}_three" IdleMenu@0.6
        frames "models/cast/$code" three 200x250 "${code}_board" --attach models/cast/board_003 RunSkis@0.2
        montage "$work/${code}_rear"/*.png "$work/${code}_three"/*.png "$work/${code}_board"/*.png -tile 6x1 \
            -geometry +1+1 "$work/$code.png"
        caption "$work/$code.png" "$code: run, lane change, jump, roll (behind); menu, on a board (front)"
        rows+=("$work/$code.png")
    done
    montage "${rows[@]}" -tile 1x -geometry +0+2 "$out/hero_poses.png"
fi

# item_row NAME FRAME LOOK LIFT MODEL...: every model of a kind in its rest pose, seen from the front quarter
item_row() {
    local name=$1 height=$2 aim=$3 lift=$4
    shift 4
    local pictures=() model
    for model in "$@"; do
        local code
        code=$(basename "$model")
        "$tool" --view three --size 180x180 --frame "$height" --look "$aim" --lift "$lift" \
            --out "$work/items_$name/$code" "$model" - > /dev/null 2>&1 || continue
        convert "$work/items_$name/$code"/*.png -gravity south -background white -splice 0x18 -pointsize 14 \
            -annotate +0+1 "$code" "$work/items_$name/$code.png"
        pictures+=("$work/items_$name/$code.png")
    done
    montage "${pictures[@]}" -tile 10x -geometry +1+1 "$work/items_$name.png"
    caption "$work/items_$name.png" "$name"
    rows+=("$work/items_$name.png")
}

if want items; then
    rows=()
    models() { local f; for f in "$root"/assets/models/$1/*.json; do echo "models/$1/$(basename "$f" .json)"; done; }
    pickups=()
    for kind in coin key magnet sneaker jetpack hoverboard multiplier mystery_box secret_box double_coins \
        head_start hoverbike jet_ball balloon tnt blue_arrow bag mission_item challenge_letter; do
        [[ -e $root/assets/models/props/$kind.json ]] && pickups+=("models/props/$kind")
    done
    item_row pickups 2.6 0.3 0 "${pickups[@]}"
    mapfile -t list < <(models items)
    item_row worn 2.2 0.4 0 "${list[@]}"
    montage "${rows[@]}" -tile 1x -geometry +0+4 "$out/items.png"
fi

if want pages; then
    # the fit check's tour: every page and box in English on a 9:16 phone
    "$root/tools/sheets/fit_check.sh" "$work/pages" en 450x800 > /dev/null || true
    shots=$work/pages/en/450x800
    order=(menu settings languages missions challenge tasks rate share free_keys free_boards page_hero page_shop
        page_weekly page_rank page_free_stuff page_wheel hud pause buy_hoverboard save_me)
    pictures=()
    for name in "${order[@]}"; do
        [[ -e $shots/$name.png ]] || continue
        convert "$shots/$name.png" -resize 270x480 -gravity south -background white -splice 0x20 -pointsize 16 \
            -annotate +0+1 "$name" "$work/page_$name.png"
        pictures+=("$work/page_$name.png")
    done
    montage "${pictures[@]}" -tile 7x -geometry +2+2 "$out/pages.png"
fi

if want readme; then
    "$root/tools/readme_pictures.sh"
fi

hero=models/cast/hero_001
board=models/cast/board_003
if want hero; then
    # five poses on foot and one on the board, from the chase camera (top row) and from the front
    poses=(RunNormal@0.06 LeftNormal@0.06 JumpNormal@0.34 DownNormal@0.26 IdleMenu@0)
    for view in rear three; do
        frames $hero $view 320x400 "hero_$view" "${poses[@]}"
        frames $hero $view 320x400 "hero_board_$view" --attach $board RunSkis@0.2
    done
    montage "$work/hero_rear"/*.png "$work/hero_board_rear"/*.png "$work/hero_three"/*.png \
        "$work/hero_board_three"/*.png -tile 6x2 -geometry +2+2 "$out/hero.png"
fi

# cell LABEL MODEL VIEW SIZE POSE [TOOL OPTIONS...] : renders one picture into the list $cells, labelled for
# `montage` (cells=() starts a sheet; sheet OUT COLUMNS lays them out).
cells=()
cell() {
    local label=$1 model=$2 view=$3 size=$4 pose=$5
    shift 5
    local dir="$work/cell_$RANDOM$RANDOM"
    "$tool" --view "$view" --size "$size" --frame "$frame" --look "$look" --out "$dir" "$@" "$model" "$pose" \
        > /dev/null
    cells+=(-label "$label" "$dir"/*.png)
}
sheet() { montage "${cells[@]}" -tile "$2x" -geometry +2+2 -pointsize 14 "$out/$1.png"; }

heroes=(001 002 003 004 005 006 007)
hover_bikes=" 013 014 015 016 020 "
if want heroes; then
    # the seven heroes as the player sees them all run long (the run's camera), close from behind, in the
    # menu from the front
    cells=()
    for h in "${heroes[@]}"; do cell "$h chase" models/cast/hero_$h chase 260x300 RunNormal@0.1 --lift 0; done
    for h in "${heroes[@]}"; do cell "$h rear" models/cast/hero_$h rear 260x300 RunNormal@0.3; done
    for h in "${heroes[@]}"; do cell "$h back" models/cast/hero_$h back 260x300 IdleMenu@0; done
    for h in "${heroes[@]}"; do cell "$h front" models/cast/hero_$h three 260x300 IdleMenu@0; done
    sheet heroes 7
fi

if want fit; then
    # what every hero wears and rides, on every build: board, jetpack, boat, the worn bag, the spare board
    cells=()
    for h in "${heroes[@]}"; do
        cell "$h board" models/cast/hero_$h rear 220x260 RunSkis@0.2 --attach models/cast/board_003 --body N${h:1}
    done
    for h in "${heroes[@]}"; do
        cell "$h jetpack" models/cast/hero_$h side 220x260 RunRocket@0.2 --attach models/jetpacks/jetpack_001 --body N${h:1}
    done
    for h in "${heroes[@]}"; do
        cell "$h wings" models/cast/hero_$h back 220x260 RunRocket@0.2 --attach models/jetpacks/jetpack_007 --body N${h:1}
    done
    for h in "${heroes[@]}"; do
        cell "$h boat" models/cast/hero_$h three 220x260 RunBoat@0.2 --attach models/boats/boat_003 --body N${h:1}
    done
    for h in "${heroes[@]}"; do
        cell "$h bag, spare" scenes/main/cast/runner_001 rear 220x260 RunNormal@0.2 \
            --with look=models/cast/hero_$h --show BagWorn --show BackBoard
    done
    sheet fit 7
fi

if want boards; then
    # every board alone, and ridden as the game rides it (the hover-bikes by their own clip)
    cells=()
    saved=$frame
    frame=2.2
    for n in $(seq -w 1 20); do
        b=models/boards/board_0$n
        [[ $n == 03 ]] && b=models/cast/board_003
        cell "0$n" "$b" three 200x180 - --look 0 --lift 0.45
    done
    frame=$saved
    for n in $(seq -w 1 20); do
        b=models/boards/board_0$n
        [[ $n == 03 ]] && b=models/cast/board_003
        state=RunSkis
        [[ $hover_bikes == *" 0$n "* ]] && state=RunCable
        cell "0$n $state" models/cast/hero_001 three 200x240 $state@0.2 --attach "$b"
    done
    sheet boards 10
fi

if want jetpacks; then
    cells=()
    for n in $(seq 1 8); do
        state=RunRocket
        [[ $n == 8 ]] && state=RunBroom
        cell "00$n back" models/cast/hero_001 back 220x260 $state@0.2 --attach models/jetpacks/jetpack_00$n
    done
    for n in $(seq 1 8); do
        state=RunRocket
        [[ $n == 8 ]] && state=RunBroom
        cell "00$n side" models/cast/hero_001 side 220x260 $state@0.2 --attach models/jetpacks/jetpack_00$n
    done
    sheet jetpacks 8
fi

if want boats; then
    cells=()
    saved=$frame
    frame=4.2
    for n in $(seq -w 1 16); do
        cell "0$n" models/cast/hero_001 three 220x220 RunBoat@0.2 --attach models/boats/boat_0$n
    done
    for n in $(seq -w 1 16); do
        cell "0$n rear" models/cast/hero_001 rear 220x220 RunBoat@0.2 --attach models/boats/boat_0$n
    done
    frame=$saved
    sheet boats 8
fi

if want hero_clips; then
    rows=()
    while read -r state view length lift height item; do
        strip $hero "$view" "$state" "$length" 8 "$lift" "$height" "$item"
    done << EOF
RunNormal side 0.4375
RunNormal rear 0.4375
LeftNormal rear 0.2
RightNormal rear 0.2
JumpNormal side 0.9 1.0
JumpNormal2 side 0.9 1.0
JumpPower three 1.1 1.0
FallNormal three 0.6 1.0
LandNormal side 0.22
DownNormal side 0.6
Stumble side 0.7 - 4.5
SideLeft rear 0.6
DieFront side 1.0 - 6
DieBack side 1.0 - 6
DieBackScene rear 0.74 - 9
DieCatch three 1.3
Revive side 0.6 - 5
IdleMenu three 2.4
ActionMenu front 1.6
ActionMenuB front 1.4
OhNoMenu three 1.1
CallSkis side 0.6 - 4.5 $board
RunSkis rear 1.2 - - $board
LeftSkis rear 0.18 - - $board
JumpSkis three 1.05 1.0 - $board
DownSkis side 0.6 - - $board
FallSkis three 0.6 1.0 - $board
LeftSkisWall rear 0.375 - - $board
RunMagnet side 0.4375
FlyCamCatch side 0.9 1.0
FlyCamPickUp side 0.6 1.0
FlyCamSway side 1.6 1.0
FlyCamDrop side 0.6
RunRocket side 1.0 1.0
LeftRocket rear 0.18 1.0
EOF
    montage "${rows[@]}" -tile 1x -geometry +0+2 "$out/hero_clips.png"
fi

if want ride_clips; then
    # the hover-bike, boat, broom and bag moves, each with what it is done on
    bike=models/boards/board_013 boat=models/boats/boat_008 broom=models/jetpacks/jetpack_008
    rows=()
    while read -r state view length lift height item; do
        strip $hero "$view" "$state" "$length" 8 "$lift" "$height" "$item"
    done << EOF
RunCable side 1.2 - - $bike
RunCable rear 1.2 - - $bike
LeftCable rear 0.18 - - $bike
RightCable rear 0.18 - - $bike
JumpCable side 1.05 1.0 - $bike
DownCable side 0.6 - - $bike
LeftCableWall rear 0.375 - - $bike
TakeBagHoverbike three 1.0 - - $bike
RunBoat three 1.2 - 4.2 $boat
RunBoat rear 1.2 - 4.2 $boat
TakeBagFree three 1.0
TakeBagHoverboard three 1.0 - - $board
RunBroom side 1.0 1.0 - $broom
RunBroom rear 1.0 1.0 - $broom
LeftBroom rear 0.18 1.0 - $broom
EOF
    montage "${rows[@]}" -tile 1x -geometry +0+2 "$out/ride_clips.png"
fi

chaser=models/cast/chaser
frame=4.2
look=1.75
if want chaser; then
    poses=(Run@0.1 Run@0.3 Jump@0.34 Attack@0.5 Stan@0.6 IdleStart@0.8)
    frames $chaser rear 320x400 chaser_rear "${poses[@]}"
    frames $chaser three 320x400 chaser_front "${poses[@]}"
    montage "$work/chaser_rear"/*.png "$work/chaser_front"/*.png -tile 6x2 -geometry +2+2 "$out/chaser.png"
fi

if want chaser_clips; then
    rows=()
    while read -r state view length lift height; do
        strip $chaser "$view" "$state" "$length" 8 "$lift" "$height"
    done << 'EOF'
Run side 0.5
Run rear 0.5
RunStart three 0.8
Jump side 0.9 1.0
Fall three 0.6 1.0
Stan three 1.2
Attack side 1.0
IdleStart three 2.4
EOF
    montage "${rows[@]}" -tile 1x -geometry +0+2 "$out/chaser_clips.png"
fi

if want car; then
    for view in three side back rear top; do
        "$tool" --view $view --size 360x300 --frame 6 --look 1.6 --out "$work/car_$view" models/cast/chaser_car - \
            > /dev/null
    done
    montage "$work"/car_*/*.png -tile 5x1 -geometry +2+2 "$out/car.png"
fi

if want board; then
    for view in three side top; do
        "$tool" --view $view --size 300x260 --frame 1.6 --look 0 --lift 0.45 --out "$work/board_$view" $board - \
            > /dev/null
    done
    frames $hero rear 300x260 board_ridden --attach $board RunSkis@0.3
    frames $hero three 300x260 board_ridden3 --attach $board --lift 0.8 JumpSkis@0.5
    montage "$work"/board_*/*.png -tile 5x1 -geometry +2+2 "$out/board.png"
fi

ls "$out"
