#!/usr/bin/env bash
# Sets everything up, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
cmake --build --preset release --target parkline -j"$(nproc)"
exec build/release/parkline "$@"
