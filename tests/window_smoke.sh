#!/usr/bin/env bash
# The windowed game under a virtual X display: it opens its window, plays from
# the splash to the title on its own clock and ends cleanly, keeping what the
# splash wrote in its store file.
# usage: window_smoke.sh DENTIST WORKDIR
set -uo pipefail
dentist=$1
work=$2
mkdir -p "$work"
store="$work/store.txt"
log="$work/window.log"
rm -f "$store" "$store.bak"

xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$dentist" --quit-after 10 --ad interstitial=ready --store "$store" >"$log" 2>&1
status=$?
if grep -q "Xvfb failed to start\|cannot open display" "$log"; then
    echo "SKIPPED: no virtual X display could start"
    cat "$log"
    exit 77
fi
if [ "$status" -ne 0 ]; then
    echo "the windowed game exited with $status"
    cat "$log"
    exit 1
fi
if ! grep -q "FirstTimeRateUs true" "$store" 2>/dev/null; then
    echo "the splash did not run to its end in the window: the store holds"
    cat "$store" 2>/dev/null || echo "(no store file)"
    cat "$log"
    exit 1
fi
echo "window: splash to title, store kept"
