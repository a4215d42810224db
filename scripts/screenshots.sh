#!/usr/bin/env bash
# Builds the release preset and writes a picture of each of the game's screens into
# docs/screenshots/, at a phone's 1080x1920 unless a size is given: scripts/screenshots.sh [WxH]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release
build/release/bin/brimlo_screenshots --out docs/screenshots --size "${1:-1080x1920}"
