#!/usr/bin/env bash
# One game per store folder: while another process holds the folder's lock the game exits 3
# with one line and writes nothing; a lock left by a process that was killed blocks nothing.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
store=$work/store
mkdir -p "$store"
printf '{\n  "gameScore2": 70000,\n  "selectCnt": 19.0\n}\n' >"$store/Lumbrik.json"
lock=$store/roomescape.lock

# game: level 1 played to its escape on the store; its streams in $work/out and $work/err.
game() {
    "$bin" --headless --script "$src/tests/scripts/level1/walkthrough.script" --store "$store" --ads instant \
        </dev/null >"$work/out" 2>"$work/err" 9>&-
}
check() {
    if [ "$2" != "$3" ]; then
        echo "FAILED: $1: got '$2', expected '$3'"
        fail=1
    fi
}
listing() { (cd "$store" && ls -A && sha256sum Lumbrik.json); }

# Held by this shell, as another game would hold it.
exec 9>>"$lock"
flock -n 9 || { echo "FAILED: cannot take the lock for the test"; exit 1; }
before=$(listing)
game
check "exit status while the folder is held" "$?" 3
check "standard error" "$(cat "$work/err")" "roomescape: the store folder $store is in use by another game"
check "standard output" "$(cat "$work/out")" ""
check "the store folder" "$(listing)" "$before"
exec 9>&-

# A holder killed while it held the lock: the lock file stays behind, the lock does not.
{ bash -c 'exec 9>>"$1"; flock -n 9 || exit 1; kill -KILL $$' _ "$lock"; end=$?; } 2>/dev/null
check "the holder's end" "$end" 137
game
check "exit status after the holder was killed" "$?" 0
tail -n 1 "$work/out" | grep -q '^script ok' || { echo "FAILED: the game did not play through"; tail -n 5 "$work/err"; fail=1; }
python3 - "$store/Lumbrik.json" <<'PY' || fail=1
import json, sys
d = json.load(open(sys.argv[1]))
if d.get("gameScore1") != 80645 or d.get("gameScore2") != 70000:
    print("FAILED: the store after the escape:", d)
    sys.exit(1)
PY
exit $fail
