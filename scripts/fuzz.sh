#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds
# (default 60), starting from the seed files in fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers

for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    work="build/fuzz/corpus/$name"
    mkdir -p "$work"
    seeds="fuzz/corpus/$name"
    echo "== fuzzing $name for ${seconds}s ==" >&2
    if [ -d "$seeds" ]; then
        "$target" -max_total_time="$seconds" -max_len=65536 "$work" "$seeds" 2>&1 | tail -n 3
    else
        "$target" -max_total_time="$seconds" -max_len=65536 "$work" 2>&1 | tail -n 3
    fi
done
