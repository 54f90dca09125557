#!/usr/bin/env bash
# Installs the built game into a fresh prefix and starts it from an unrelated folder, the way its desktop entry
# does: by name from PATH, with no options, so that the saved game goes to the default data folder. The game must
# boot through its loading scene into the menu, then quit cleanly when asked to close, having saved its first
# start. Usage: installed_game.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
    echo "installed game: $*" >&2
    [ -f "$work/game.log" ] && sed 's/^/  | /' "$work/game.log" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

entry=$prefix/share/applications/quorvane.desktop
[ -f "$entry" ] || fail "no desktop entry at share/applications"
grep -qx 'Type=Application' "$entry" || fail "the desktop entry is not an application"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not installed in bin"
[ -f "$prefix/share/quorvane/generated/splash.ogv" ] || fail "the splash video is not installed"

# A home of its own, so that the default data folder is inside the work folder; no display, no sound card.
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$work/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    ALSOFT_DRIVERS=null "$exec_name" >"$work/game.log" 2>&1 &
game=$!

# The menu's reminder is scheduled once the main scene has started.
for _ in $(seq 600); do
    grep -q '^notification .* in [0-9]* s' "$work/game.log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
grep -q '^notification .* in [0-9]* s' "$work/game.log" || { kill -9 "$game" 2>/dev/null; fail "no menu within 60 s"; }
sleep 1  # a second of the menu, drawn
kill -TERM "$game"  # the window system's close
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "exited with status $status when closed"
grep -qi 'broken asset\|can.t be read' "$work/game.log" && fail "an asset was missing"
[ -s "$work/home/.local/share/quorvane/store.db" ] || fail "nothing was saved in the default data folder"
echo "installed game: started by name from $(pwd), reached the menu and quit cleanly"
