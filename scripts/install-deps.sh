#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those missing.
#   scripts/install-deps.sh       what the build, the game and the tests use
#   scripts/install-deps.sh --ci  and what CI adds: git and its format check, clang-format 14
#                                 (later versions lay out some lines of the tree otherwise)
set -euo pipefail
PKGS=(cmake g++ make pkg-config python3
      libcurl4-openssl-dev libssl-dev liblua5.4-dev nlohmann-json3-dev
      libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
      libgtest-dev fonts-dejavu-core xvfb xauth)
if [ "${1:-}" = "--ci" ]; then PKGS+=(git clang-format-14); fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
