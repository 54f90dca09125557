# The stand-in server for the online scenarios, sourced by each of them after it has set `server` (the server
# program) and `work` (its scratch folder). start_server [NOW] starts it on a free loopback port and sets `url`;
# stop_server ends it; the scenario's exit ends it and removes the scratch folder.
server_pid=""
stop_server() {
    [ -n "$server_pid" ] || return 0
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=""
}
trap 'stop_server; rm -rf "$work"' EXIT

start_server() {  # start_server [NOW]
    local clock=()
    [ -z "${1:-}" ] || clock=(--now "$1")
    "$server" --port 0 --data-dir "$work/server" "${clock[@]}" >"$work/server.out" 2>"$work/server.err" &
    server_pid=$!
    for _ in $(seq 50); do
        grep -q listening "$work/server.out" 2>/dev/null && break
        sleep 0.1
    done
    url=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.out")
}
