#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds
# (default 60), starting from the seed files in fuzz/corpus/<target>/. The
# targets run side by side, so the fuzzing costs the test command the seconds
# of one target, not of them all.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzzers

fuzz_one() {
    local target=$1 name work seeds
    name=$(basename "$target")
    work="build/fuzz/corpus/$name"
    seeds="fuzz/corpus/$name"
    mkdir -p "$work"
    [ -d "$seeds" ] || seeds=""
    # shellcheck disable=SC2086  # no seed folder is no argument
    "$target" -max_total_time="$seconds" -max_len=65536 "$work" $seeds >"build/fuzz/$name.log" 2>&1
}

names=()
pids=()
for target in build/fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    echo "== fuzzing $(basename "$target") for ${seconds}s ==" >&2
    fuzz_one "$target" &
    names+=("$(basename "$target")")
    pids+=($!)
done

failed=0
for i in "${!pids[@]}"; do
    status=0
    wait "${pids[$i]}" || status=$?
    echo "== ${names[$i]} ==" >&2
    tail -n 3 "build/fuzz/${names[$i]}.log"
    if [ "$status" -ne 0 ]; then
        echo "fuzz: ${names[$i]} failed ($status); its whole log is build/fuzz/${names[$i]}.log" >&2
        failed=1
    fi
done
exit "$failed"
