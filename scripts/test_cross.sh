#!/usr/bin/env bash
# Builds the headless game and its tests for the phone's two processors (the
# arm64 and armv7 presets, Debian's cross compilers) and runs them under
# qemu's user-mode emulator: the engine and game unit tests, the play scripts,
# and every play script's trace held byte for byte to the native build's.
#   ./scripts/test_cross.sh [--no-setup] [arm64|armv7 ...]
# --no-setup skips scripts/setup_cross.sh, for a caller that has just run it.
set -euo pipefail
cd "$(dirname "$0")/.."

setup=1
presets=()
for arg in "$@"; do
    case $arg in
        --no-setup) setup=0 ;;
        arm64 | armv7) presets+=("$arg") ;;
        *) echo "usage: $0 [--no-setup] [arm64|armv7 ...]" >&2; exit 2 ;;
    esac
done
[ ${#presets[@]} -gt 0 ] || presets=(arm64 armv7)
[ "$setup" -eq 0 ] || ./scripts/setup_cross.sh

jobs=$(nproc)
# The traces to match come from the native program.
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target dentist
for preset in "${presets[@]}"; do
    echo "== $preset build ==" >&2
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
