#!/usr/bin/env bash
# Runs one driver script headless and checks it.
# Header lines of the script: "# args: ..." extra arguments ({store} is a fresh folder,
# {src} the source tree), "# exit: N" the expected exit status (default 0),
# "# stdout: TEXT" a line fragment that must appear on standard output (in order),
# "# nostdout: TEXT" a fragment that must not appear. "# level: N" is read by the game itself:
# it opens level N before the first command.
set -u
bin=$1 script=$2
src=$(cd "$(dirname "$0")/.." && pwd)
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
args=$(sed -n 's/^# args: //p' "$script" | head -n1)
args=${args//\{store\}/$store}
args=${args//\{src\}/$src}
want=$(sed -n 's/^# exit: //p' "$script" | head -n1)
want=${want:-0}
out=$(mktemp); err=$(mktemp)
# shellcheck disable=SC2086
"$bin" --headless --script "$script" $args >"$out" 2>"$err"
rc=$?
fail=0
if [ "$rc" != "$want" ]; then
  echo "exit status $rc, expected $want"; fail=1
fi
pos=0
while IFS= read -r frag; do
  n=$(grep -n -F -- "$frag" "$out" | awk -F: -v p="$pos" '$1 > p {print $1; exit}')
  if [ -z "$n" ]; then echo "missing on stdout (after line $pos): $frag"; fail=1; else pos=$n; fi
done < <(sed -n 's/^# stdout: //p' "$script")
while IFS= read -r frag; do
  if grep -q -F -- "$frag" "$out"; then echo "unexpected on stdout: $frag"; fail=1; fi
done < <(sed -n 's/^# nostdout: //p' "$script")
if [ $fail -ne 0 ]; then
  echo "--- stdout (tail)"; tail -n 40 "$out"; echo "--- stderr (tail)"; tail -n 20 "$err"
fi
rm -f "$out" "$err"
exit $fail
