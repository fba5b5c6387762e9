# Shared by the levels_*.sh tests: a level server of their own on loopback, and driver
# scripts from tests/scripts/levels run against it.
# Needs: bin, src (set by the test), and a work folder removed on exit.

work=$(mktemp -d)
server_pid=
cleanup() {
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail=0

# start_server DIR [levels_server.py options]: sets server (base address) and requests (log).
start_server() {
    local dir=$1
    shift
    if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; fi
    requests=$work/requests.$RANDOM
    : >"$requests"
    exec {server_out}< <(exec python3 "$src/tests/integration/levels_server.py" --dir "$dir" \
        --request-log "$requests" "$@")
    server_pid=$!
    local port=
    read -r -t 30 port <&"$server_out" || { echo "level server did not start"; exit 1; }
    server="http://127.0.0.1:$port/"
}

# A port on loopback where nothing listens.
closed_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

# play NAME [KEY=VALUE ...]: runs tests/scripts/levels/NAME.served through the driver-script
# runner, with {server} and {keep} (a store folder kept for later checks) filled in.
play() {
    local name=$1
    shift
    keep=$work/store.$name
    mkdir -p "$keep"
    local script=$work/$name.script
    local extra=""
    for kv in "$@"; do extra="$extra --set $kv"; done
    sed -e "s|{server}|$server|g" -e "s|{keep}|$keep|g" -e "s|^\(# args: .*\)$|\1$extra|" \
        "$src/tests/scripts/levels/$name.served" >"$script"
    if ! bash "$src/tests/run_script.sh" "$bin" "$script"; then
        echo "FAILED: $name"
        fail=1
    fi
}

# fetched PATH: how often the server was asked for PATH.
fetched() { grep -c -x -F -- "$1" "$requests"; }

expect_eq() {
    if [ "$1" != "$2" ]; then
        echo "FAILED: $3: got '$1', expected '$2'"
        fail=1
    fi
}
