#!/usr/bin/env bash
# Installs what is missing, builds every target (the benchmarks too) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
scripts/install-deps.sh
scripts/build.sh "$preset"
ctest --preset "$preset"
