#!/usr/bin/env bash
# Sets everything up, builds everything and runs the whole test suite (under a virtual display,
# so the window tests run too). Usage: scripts/test.sh [preset]  (dev by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
scripts/setup.sh "$preset"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
cmake --build --preset "$preset" -j"$jobs"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -j"$jobs"
