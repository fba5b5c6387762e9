#!/usr/bin/env bash
# The layers include only downwards: the platform nothing of the game, the shell no room, the
# toolkit no room folder, a room folder not the other one, nothing below the program its code.
# Args: BINARY SRC_DIR (the binary unused)
set -u
src=$2/src
fail=0
check() {  # folder, then the include prefixes it must not use
  local dir=$1; shift
  for prefix in "$@"; do
    if grep -rn --include='*.cpp' --include='*.h' "#include \"$prefix/" "$src/$dir"; then
      echo "src/$dir includes $prefix/, a layer above it or beside it"; fail=1
    fi
  done
}
check platform shell nature roomkit rooms1to5 rooms6to10 game app
check shell roomkit rooms1to5 rooms6to10 game app
check nature roomkit rooms1to5 rooms6to10 game app
check roomkit rooms1to5 rooms6to10 game app
check rooms1to5 rooms6to10 game app
check rooms6to10 rooms1to5 game app
check game app
exit $fail
