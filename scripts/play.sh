#!/usr/bin/env bash
# Installs what is missing, builds and plays: a window where a display exists, else a headless run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/bin/brimlo "$@"
else
  exec build/release/bin/brimlo --headless --autoplay 3 "$@"
fi
