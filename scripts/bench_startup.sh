#!/usr/bin/env bash
# Start-up to the first presented frame of the windowed game, under a virtual
# X display: the clock is read just before the game is exec'ed and again when
# its first frame is swapped to the screen. Prints every run, then the min and
# the median. A benchmark, not a test.
#   ./scripts/bench_startup.sh [RUNS] [build/default/hosts/desktop/dentist]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-7}"
dentist="$(realpath "${2:-build/default/hosts/desktop/dentist}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
figures=()
for i in $(seq "$runs"); do
    DENTIST_REPORT_FIRST_FRAME=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
        sh -c 'date +%s.%N > "$1"; exec "$2" --quit-after 0.2 --store "$3"' \
        sh "$work/start" "$dentist" "$work/store.txt" > /dev/null 2> "$work/log" || true
    shown="$(sed -n 's/^dentist: first frame presented at //p' "$work/log")"
    if [ -z "$shown" ]; then
        echo "run $i: no first frame reported" >&2
        cat "$work/log" >&2
        exit 1
    fi
    ms="$(awk -v a="$(cat "$work/start")" -v b="$shown" 'BEGIN { printf "%.0f", (b - a) * 1000 }')"
    echo "run $i: ${ms} ms"
    figures+=("$ms")
done
sorted=($(printf '%s\n' "${figures[@]}" | sort -n))
echo "start-up to first presented frame: min ${sorted[0]} ms, median ${sorted[$((runs / 2))]} ms"
