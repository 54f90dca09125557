#!/usr/bin/env bash
# The windowed game under a real X server (Xvfb with a window manager): a run is started by a click, then the
# window is resized, minimised and restored, loses its focus, and the process is stopped for several seconds and
# continued, as a slow machine or a debugger would. After each step a screenshot is taken and the game must still
# be running. Needs Xvfb, openbox, xdotool and ImageMagick's import.
# Usage: tools/window/window_check.sh GAME OUT_DIR
set -euo pipefail
game=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
cleanup() {
    [ -n "${game_pid:-}" ] && kill -CONT "$game_pid" 2>/dev/null && kill "$game_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

# A returning player: the tutorial is played first, headless, so that the run below scores from its start.
driver=$(dirname "$game")/quorvane-drive
root=$(cd "$(dirname "$0")/../.." && pwd)
(cd "$work" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
    "$driver" --data-dir "$work/data" --seed 5 "$root/tests/play/tutorial_swipes.txt" >/dev/null 2>&1)

SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$game" --data-dir "$work/data" --window 480x800 >"$out/game.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Quorvane$' | head -1)
alive() { kill -0 "$game_pid" 2>/dev/null || { echo "the game died at: $1"; tail -20 "$out/game.log"; exit 1; }; }
shot() {
    alive "$1"
    import -window root "$out/$1.png"
    echo "$1: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
}

for _ in $(seq 300); do grep -q '^notification .* in [0-9]* s' "$out/game.log" && break; sleep 0.1; done
sleep 2
shot 1-menu
xdotool windowactivate --sync "$window" mousemove --window "$window" 240 500 click 1
sleep 4
shot 2-run
xdotool windowsize --sync "$window" 720 900
sleep 1
shot 3-wide
xdotool windowsize --sync "$window" 360 640
sleep 1
shot 4-small
xdotool windowminimize --sync "$window"
sleep 3
shot 5-minimised
xdotool windowmap --sync "$window" windowactivate --sync "$window"
sleep 0.5
shot 6-restored
# Another window takes the focus for a while, then the game gets it back.
xmessage -geometry 200x80+700+100 'another window' &
other=$!
sleep 1
xdotool windowactivate --sync "$(xdotool search --sync --onlyvisible --name '^xmessage$' | head -1)"
sleep 2
shot 7-unfocused
kill "$other"
xdotool windowactivate --sync "$window"
kill -STOP "$game_pid"
sleep 5
kill -CONT "$game_pid"
sleep 0.3
shot 8-after-stall
sleep 2
shot 9-later
kill "$game_pid"
wait "$game_pid" && echo "the game quit cleanly" || { echo "the game's exit status was $?"; exit 1; }
game_pid=
