#!/bin/bash
# Opens the menu, the pages, the menu's boxes, the run display and the boxes of a run in every language and at
# every window shape, and lists each label that overflows its rect, shrinks past reading, lacks a font, leaves the
# screen or lies over another label or button.
#
#     tools/sheets/fit_check.sh [OUT_DIR] [LANGUAGES] [WINDOWS]   # default: build/fit, all 11, the four shapes
#     tools/sheets/fit_check.sh build/fit "ru jp" "480x1120"
#
# Writes OUT_DIR/report.txt (one line a misfit: language, window, screen, what) and a shot of every screen; exits
# 1 when anything doesn't fit. A language is chosen as a new player's would be: from the system's locale.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/build/fit}
languages=${2:-en ru fr de es pt sa jp kr cn vn}
# 9:21 and 9:16 phones, a 3:4 tablet and a wide desktop window
windows=${3:-480x1120 450x800 480x640 1280x720}
driver=$root/build/quorvane-drive
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
mkdir -p "$out"
report=$out/report.txt
: > "$report"

declare -A locale=([en]=en_GB [ru]=ru_RU [fr]=fr_FR [de]=de_DE [es]=es_ES [pt]=pt_PT [sa]=ar_SA [jp]=ja_JP
                   [kr]=ko_KR [cn]=zh_CN [vn]=vi_VN)

# look NAME: a shot and the misfits of the screen as it is now
look() { printf 'wait 0.6\nfit %s\nshot %s/%s.png\n' "$1" "$shots" "$1"; }
# box OPEN NAME [CLOSE]: opens a box by its button, looks, and closes it by escape or by its close button
box() {
    printf 'tap %s\n' "$1"
    look "$2"
    if [[ -n ${3:-} ]]; then printf 'tap %s\n' "$3"; else printf 'key escape\n'; fi
    printf 'wait 0.5\n'
}

script() {
    cat <<SCRIPT
until scene LoadData 10
set gameGuide NO
set bonusFirst 1
set totalWheelSpin 2
until scene MainGame 60
wait 2.5
SCRIPT
    look menu
    printf 'tap ButtonSettingClick\n'
    look settings
    box ButtonLanguageClick languages
    printf 'key escape\nwait 0.5\n'
    box ButtonMissionsClick missions
    box ButtonChallengeClick challenge
    box ButtonTaskClick tasks
    box ButtonRateClick rate
    box ButtonShareFacebook share
    box ButtonKeyMenuClick free_keys
    box ButtonSkisMenuClick free_boards
    box ButtonHeroClick page_hero
    box ButtonShopClick page_shop
    box ButtonRankingClick page_weekly
    box ButtonRankClick page_rank
    box Canvas/Menu/RightColumn/Stack/FreeStuff page_free_stuff
    box ButtonSpinWheel page_wheel
    cat <<SCRIPT
set totalSkis 0
set totalKey 0
tap ClickPlayGame
until statusGame play 3
wait 3
SCRIPT
    look hud
    box ButtonPauseGameClick pause ButtonCloseClick
    printf 'wait 3.5\nkey space\n'
    look buy_hoverboard
    # the offer to go on shows for a few seconds once the hero has fallen
    printf 'tap ButtonCancel\nwait 3.5\nuntil statusGame over 60\nwait 1.6\n'
    look save_me
}

status=0
for language in $languages; do
    for window in $windows; do
        shots=$out/$language/$window
        mkdir -p "$shots"
        data=$(mktemp -d)
        log=$shots/drive.log
        script | LANG=${locale[$language]}.UTF-8 LANGUAGE= LC_ALL= \
            "$driver" --data-dir "$data" --seed 3 --window "$window" > "$log" 2>&1
        drove=$?
        rm -rf "$data"
        grep -E '^[a-z_]+: (overflow|tiny|glyphs|offscreen|overlap) ' "$log" | sed "s|^|$language $window |" >> "$report"
        if [[ $drove -ne 0 ]]; then
            echo "$language $window: the check stopped early: $(tail -1 "$log")" >> "$report"
            status=1
        fi
    done
done
[[ -s $report ]] && status=1
echo "$(wc -l < "$report") misfits; report in $report"
exit $status
