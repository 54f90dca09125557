#!/usr/bin/env bash
# Two players, each with his own data folder, against the stand-in server on loopback: they see each other on the
# weekly boards, a like is counted, the second overtakes the first as his rival in a run, and once the week has
# closed its winner is paid exactly once, also across a restart of the game.
# Usage: two_players.sh DRIVER SERVER
set -euo pipefail
driver=$1
server=$2
work=$(mktemp -d)
. "$(dirname "$0")/lib/stand_in.sh"
# English systems: both players' first guess of their country is "US", so they share a country board.
export LANG=en_US.UTF-8
# The driver plays faster than real time while the server answers in real time: the scripts wait for the
# answers they need rather than for a fixed stretch of game time, which a busy machine can outrun.

play() {  # play PLAYER NOW SCRIPT_FILE: the driver's output goes to $work/PLAYER.out
    "$driver" --data-dir "$work/$1" --seed 3 --now "$2" --server "$url" "$3" >"$work/$1.out" 2>&1 || {
        cat "$work/$1.out"
        echo "the script of $1 failed"
        exit 1
    }
}

expect_screen() {  # expect_screen PLAYER PATTERN
    grep -q -- "$2" "$work/$1.out" || {
        cat "$work/$1.out"
        echo "$1 does not see: $2"
        exit 1
    }
}

week=2026-01-07T12:00:00
next_week=2026-01-14T12:00:00
start_server "$week"

# Alice sets a week's best and looks at the boards.
cat >"$work/alice.txt" <<'SCRIPT'
until scene MainGame 30
set gameGuide NO
set fbName Alice
set totalScore 9000
set totalScoreWeek 9000
tap ButtonRankingClick
wait 30
screen
SCRIPT
play alice "$week" "$work/alice.txt"
expect_screen alice '"Alice"'

# Bob, with a lower best, sees Alice above him, likes her, and has her as the rival of his next run.
cat >"$work/bob.txt" <<'SCRIPT'
until scene MainGame 30
set gameGuide NO
set bonusFirst 1
set fbName Bob
set totalScore 4000
set totalScoreWeek 4000
tap ButtonRankingClick
wait 30
screen
tap containAchievement/MainCamera/Canvas/Boards/World/BoardWorld/Content/TopThreeIndex/First/BGLike/Like
wait 1
tap ButtonGoHomeClick
wait 0.5
until fbNameEnemy "Alice;Bob" 60
get fbNameEnemy
tap ClickPlayGame
until statusGame play 3
set scorePlayer 9500
until winRunning 3 3
SCRIPT
play bob "$week" "$work/bob.txt"
expect_screen bob '"Alice"'
expect_screen bob '"Bob"'
grep -qx 'Alice' "$work/bob.out" || grep -q '^Alice' "$work/bob.out" || {
    cat "$work/bob.out"
    echo "Alice is not Bob's rival"
    exit 1
}

# Alice sees Bob's like.
cat >"$work/alice_like.txt" <<'SCRIPT'
until scene MainGame 30
set gameGuide NO
tap ButtonRankingClick
wait 30
screen
SCRIPT
play alice "$week" "$work/alice_like.txt"
grep -q 'First/BGLike/Like/Count .* "1"' "$work/alice.out" || {
    cat "$work/alice.out"
    echo "Alice's like was not counted"
    exit 1
}

# The week closes: Alice, its winner, is paid once, and not again after a restart.
stop_server
start_server "$next_week"
cat >"$work/alice_paid.txt" <<'SCRIPT'
until scene MainGame 30
set gameGuide NO
until typeWeekReward 0 10
wait 10
get totalCoin
SCRIPT
play alice "$next_week" "$work/alice_paid.txt"
paid=$(grep -E "^[0-9]+$" "$work/alice.out" | tail -n 1)
play alice "$next_week" "$work/alice_paid.txt"
again=$(grep -E "^[0-9]+$" "$work/alice.out" | tail -n 1)
[ "$paid" -ge 250000 ] || { echo "Alice was not paid: $paid coins"; exit 1; }
[ "$again" = "$paid" ] || { echo "Alice was paid again: $paid, then $again coins"; exit 1; }
echo "two players: boards, like, rival and one weekly payment of $paid coins"
