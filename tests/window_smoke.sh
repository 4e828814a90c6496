#!/usr/bin/env bash
# The windowed game under a virtual X display: it opens its window, plays from
# the splash to the title on its own clock and ends cleanly, keeping what the
# splash wrote in its store file.
# usage: window_smoke.sh DENTIST WORKDIR
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"
dentist=$1
work=$2
mkdir -p "$work"
store="$work/store.txt"
log="$work/window.log"
rm -f "$store" "$store.bak"

in_display auto "$dentist" --quit-after 10 --ad interstitial=ready --store "$store" >"$log" 2>&1
status=$?
skip_without_display "$log"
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
