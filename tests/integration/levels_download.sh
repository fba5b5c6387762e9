#!/usr/bin/env bash
# Level files fetched from a real level server on loopback: a level chosen twice is fetched
# twice, a wrong digest or a failing chunk is never shown, the clock starts when the level is ready, a result that
# arrives after the player left shows nothing, and bgClip is left to the built-in rooms.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2
. "$src/tests/integration/levels_lib.bash"

start_server "$src/levels"
play fetch_twice
expect_eq "$(fetched /games/sablewick/level15.lua)" 2 "level 15 chosen twice: requests"
play clock_when_ready
play leave_in_flight
play then_built_in

# A level 15 that says so when its code runs, with the sample's digest: never run.
mkdir -p "$work/traced/games/sablewick"
{ echo 'trace("level code ran")'; cat "$src/levels/games/sablewick/level15.lua"; } \
    >"$work/traced/games/sablewick/level15.lua"
start_server "$work/traced"
play wrong_digest
expect_eq "$(fetched /games/sablewick/level15.lua)" 1 "wrong digest: requests"

# A file with the right digest whose code fails: not shown, and the trace says why.
mkdir -p "$work/broken/games/sablewick"
printf 'level:box{name = "door", w = 100, h = 100}\nerror("the door is stuck")\n' \
    >"$work/broken/games/sablewick/level15.lua"
start_server "$work/broken"
play chunk_error "levelDigest15=$(sha256sum "$work/broken/games/sablewick/level15.lua" | cut -d' ' -f1)"

exit $fail
