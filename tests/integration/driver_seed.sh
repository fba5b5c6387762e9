#!/usr/bin/env bash
# --seed reaches the game's random source: a level file's draws are the same under one seed
# twice, other under another seed, and other again on each run without one.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2
. "$src/tests/integration/levels_lib.bash"

mkdir -p "$work/drawing/games/sablewick"
level=$work/drawing/games/sablewick/level15.lua
printf 'local d = {}\nfor i = 1, 6 do d[i] = math.random(1, 1000000) end\ntrace("draws " .. table.concat(d, " "))\n' \
    >"$level"
digest=$(sha256sum "$level" | cut -d' ' -f1)
start_server "$work/drawing"

cat >"$work/draw.script" <<'SCRIPT'
wait 4400
tap gamesPanel_mc.close_mc
wait 800
tap play_btn
tap nextlevel
wait 1100
tap nextlevel
wait 1100
tap coml.comlevel.levl15
wait 100
SCRIPT

# draws [--seed N]: the level's draws in one run with a fresh store.
draws() {
    local store
    store=$(mktemp -d "$work/store.XXXXXX")
    "$bin" --headless --script "$work/draw.script" --store "$store" --ads never \
        --set "levelServer=$server" --set "levelDigest15=$digest" "$@" | sed -n 's/^t=[0-9]* trace draws //p'
}

first=$(draws --seed 7)
if [ -z "$first" ]; then
    echo "FAILED: the level drew nothing"
    exit 1
fi
expect_eq "$(draws --seed 7)" "$first" "the same seed again"
other=$(draws --seed 8)
if [ "$other" = "$first" ]; then
    echo "FAILED: seeds 7 and 8 drew the same: $first"
    fail=1
fi
if [ "$(draws)" = "$(draws)" ]; then
    echo "FAILED: two runs without a seed drew the same"
    fail=1
fi
exit $fail
