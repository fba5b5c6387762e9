#!/usr/bin/env bash
# Every way a fetch can fail leaves the game running on the game page with its loading sign,
# no level, no clock and nothing saved: refused, 404, a server that never answers, an answer
# over the size cap.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2
. "$src/tests/integration/levels_lib.bash"
level15=/games/sablewick/level15.lua

server="http://127.0.0.1:$(closed_port)/"
play fetch_fails

start_server "$src/levels" --status "$level15=404"
play fetch_fails

# The transfer limit is the game's only wait for an answer; kept short for the test.
start_server "$src/levels" --stall "$level15"
play fetch_fails httpTimeoutMs=500

start_server "$src/levels"
play fetch_fails httpMaxBytes=100

exit $fail
