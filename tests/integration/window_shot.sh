#!/usr/bin/env bash
# The screenshot a player would see, taken from the real window under Xvfb and from the
# headless run: both must be 1280x720 and show something. With no display at all the game
# must say so in one line, name the headless mode and exit 1.
# Args: BINARY SRC_DIR BUILD_DIR
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

printf 'wait 4500\nshot %s\n' "$work/window.png" >"$work/window.script"
printf 'wait 4500\nshot %s\n' "$work/headless.png" >"$work/headless.script"

# Reads the PNG itself (zlib and the row filters), so no image tool is needed.
check_png() {
    python3 - "$1" <<'PY'
import struct, sys, zlib
path = sys.argv[1]
try:
    data = open(path, "rb").read()
except OSError as e:
    sys.exit(f"{path}: {e}")
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit(f"{path}: not a PNG")
pos, idat, head = 8, b"", None
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        head = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
w, h, depth, ctype = head[0], head[1], head[2], head[3]
if (w, h) != (1280, 720):
    sys.exit(f"{path}: size {w}x{h}, expected 1280x720")
channels = {2: 3, 6: 4}.get(ctype)
if depth != 8 or channels is None:
    sys.exit(f"{path}: unexpected pixel format (depth {depth}, colour type {ctype})")
raw = zlib.decompress(idat)
stride = w * channels
prev = bytearray(stride)
colours = {}
for y in range(h):
    f = raw[y * (stride + 1)]
    row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = row[i - channels] if i >= channels else 0
        b = prev[i]
        c = prev[i - channels] if i >= channels else 0
        if f == 1: row[i] = (row[i] + a) & 255
        elif f == 2: row[i] = (row[i] + b) & 255
        elif f == 3: row[i] = (row[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    if y % 4 == 0:
        for x in range(0, w, 4):
            px = bytes(row[x * channels:x * channels + 3])
            colours[px] = colours.get(px, 0) + 1
    prev = row
total = sum(colours.values())
top = max(colours.values())
if len(colours) < 8 or top > 0.97 * total:
    sys.exit(f"{path}: blank picture ({len(colours)} colours, the commonest covers {100 * top // total}%)")
print(f"{path}: 1280x720, {len(colours)} colours")
PY
}

run() {  # NAME COMMAND...: runs the game, shows its output on failure
    local name=$1; shift
    if ! timeout 120 "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "$name run failed:"; tail -n 20 "$work/$name.out" "$work/$name.err"; fail=1; return 1
    fi
    grep -q '^script ok' "$work/$name.out" || { echo "$name: no 'script ok' line"; fail=1; }
}

if command -v xvfb-run >/dev/null; then
    # The desktop's own libraries (D-Bus, GL) keep some memory until exit: not ours to find.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run window xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --script "$work/window.script" --store "$work/store-w" &&
        { check_png "$work/window.png" || fail=1; }
else
    echo "xvfb-run missing (scripts/install-deps.sh installs it)"; fail=1
fi

run headless "$bin" --headless --script "$work/headless.script" --store "$work/store-h" &&
    { check_png "$work/headless.png" || fail=1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$bin" --script "$work/window.script" \
    --store "$work/store-n" >"$work/nodisplay.out" 2>"$work/nodisplay.err"
rc=$?
if [ "$rc" != 1 ]; then echo "no display: exit status $rc, expected 1"; fail=1; fi
# Libraries may add their own noise; the game's word is one line that names the headless mode.
said=$(grep '^roomescape:' "$work/nodisplay.err")
if [ "$(printf '%s\n' "$said" | grep -c .)" != 1 ] || ! printf '%s' "$said" | grep -q -- '--headless'; then
    echo "no display: expected one line naming --headless, got:"; cat "$work/nodisplay.err"; fail=1
fi

[ $fail = 0 ] && echo "window shots ok"
exit $fail
