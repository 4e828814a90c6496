#!/usr/bin/env bash
# Builds and runs the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target engine_demo
exec ./build/default/hosts/engine_demo "$@"
