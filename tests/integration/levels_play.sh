#!/usr/bin/env bash
# Sample levels 11, 14 and 24 played from the level-select page to the game-end page, then
# the save store checked: what each level's escape wrote.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2
. "$src/tests/integration/levels_lib.bash"

start_server "$src/levels"
play play_11_14_24
stored() {
    python3 -c 'import json, sys; v = json.load(open(sys.argv[1])).get(sys.argv[2]); print(int(v) if v == int(v) else v)' \
        "$keep/Lumbrik.json" "$1"
}
# 11's scoreFunc11 saved its count; 14's own incFunc saved its count and 11's score; 24's
# scoreFunc24 saved its count, 14's score, and the unlock counter past 24.
expect_eq "$(stored timeCount11)" 5 "timeCount11"
expect_eq "$(stored gameScore11)" 1000000 "gameScore11"
expect_eq "$(stored timeCount14)" 2 "timeCount14"
expect_eq "$(stored gameScore14)" 2500000 "gameScore14"
expect_eq "$(stored timeCount24)" 4 "timeCount24"
expect_eq "$(stored selectCnt)" 25 "selectCnt"

exit $fail
