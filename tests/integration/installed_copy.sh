#!/usr/bin/env bash
# An installed copy (cmake --install into a fresh prefix) and a build whose source tree has moved
# read their data from beside their own program, not from the tree they were built from: both
# play level 1 from an unrelated working folder, and a damaged file put into that data alone
# stops them at start.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1 src=$2 build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
unset ROOMESCAPE_ASSETS

if ! cmake --install "$build" --prefix "$work/prefix" >"$work/install.out" 2>&1; then
    echo "FAILED: cmake --install"; cat "$work/install.out"; exit 1
fi
mkdir -p "$work/moved/build" "$work/elsewhere"
cp "$bin" "$work/moved/build/"
cp -r "$src/assets" "$work/moved/assets"

# check NAME PROGRAM DATA: the program plays level 1, then stops on a damaged file in DATA.
check() {
    local name=$1 prog=$2 data=$3
    if [ ! -x "$prog" ] || [ ! -d "$data/layout" ] || [ ! -f "$data/sound/bgSound.wav" ]; then
        echo "FAILED: $name: no $prog, or no layout and sound in $data"; fail=1; return
    fi
    if ! (cd "$work/elsewhere" && bash "$src/tests/run_script.sh" "$prog" "$src/tests/scripts/level1/walkthrough.script"); then
        echo "FAILED: $name: level 1's walkthrough"; fail=1
    fi
    echo '{"symbols": ' >"$data/layout/zz_damaged_copy.json"
    (cd "$work/elsewhere" && "$prog" --headless --script - --store "$work/store-$name" </dev/null \
        >"$work/$name.out" 2>"$work/$name.err")
    local rc=$?
    rm -f "$data/layout/zz_damaged_copy.json"
    if [ "$rc" != 3 ] || ! grep -q -F zz_damaged_copy.json "$work/$name.err"; then
        echo "FAILED: $name: with a damaged file in $data: exit $rc, expected 3 naming it"
        cat "$work/$name.err"; fail=1
    fi
}

check installed "$work/prefix/bin/roomescape" "$work/prefix/share/roomescape"
check moved "$work/moved/build/roomescape" "$work/moved/assets"
exit $fail
