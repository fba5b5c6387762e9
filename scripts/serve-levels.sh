#!/usr/bin/env bash
# Serves the sample level files on this machine only, at the build's default level server
# (http://127.0.0.1:8765/), so levels 11 to 24 can be chosen.
set -euo pipefail
cd "$(dirname "$0")/../levels"
exec python3 -m http.server --bind 127.0.0.1 8765
