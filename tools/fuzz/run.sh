#!/usr/bin/env bash
# A short fuzz run of the readers of outside input under the address and undefined-behaviour sanitizers.
# Usage: tools/fuzz/run.sh [SECONDS_EACH]   (clang with libFuzzer)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
out=$root/build/fuzz
mkdir -p "$out/corpus_reply" "$out/corpus_archive"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root/src")

clang++ "${flags[@]}" "$root/tools/fuzz/reply_fuzz.cpp" "$root/src/online/leaderboard_row.cpp" -o "$out/reply_fuzz"
clang++ "${flags[@]}" "$root/tools/fuzz/archive_fuzz.cpp" "$root/src/engine/net/archive.cpp" \
    $(pkg-config --cflags --libs libzip fmt) -o "$out/archive_fuzz"

# Seeds: a board reply, a weekly top record, and a packed bundle.
printf 'Ann;http://a.test/a.png;900;90;2;7200;u1;3;FR\nBen;Null;800;80;2;7200;u2;0;DE\n' >"$out/corpus_reply/board"
printf '12;a,b,c;1,0,0;b\n' >"$out/corpus_reply/weekly"
if [ -x "$root/build/quorvane-pack-pieces" ]; then
    "$root/build/quorvane-pack-pieces" --out "$out/corpus_archive/bundle" harbour/p01 harbour/p02 >/dev/null
fi

"$out/reply_fuzz" -max_total_time="$seconds" -max_len=4096 "$out/corpus_reply"
"$out/archive_fuzz" -max_total_time="$seconds" -max_len=65536 "$out/corpus_archive"
