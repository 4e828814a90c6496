#!/usr/bin/env bash
# The windowed game stuck in its start-up (its first look file takes a minute
# to open) still ends at once on SIGTERM.
# usage: window_signal_in_startup.sh DENTIST STALL_LIBRARY ASSETS WORKDIR
set -uo pipefail
dentist=$1
shim=$2
assets=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
server=$((1200 + ($$ % 400)))
DENTIST_STALL_UNDER="$assets/looks" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    xvfb-run -n "$server" -s "-screen 0 1280x1024x24" \
    sh -c 'echo $$ >"$1"; LD_PRELOAD="$2" exec "$3" --assets "$4" --store "$5"' sh "$work/pid" \
    "$shim" "$dentist" "$assets" "$work/store.txt" >"$work/window.log" 2>&1 &
runner=$!
# Well into the stall: the window is open and the looks are being read.
sleep 6
game=$(cat "$work/pid" 2>/dev/null)
[ -n "$game" ] && kill -TERM "$game"
for _ in $(seq 50); do kill -0 "$runner" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$runner" 2>/dev/null; then
    echo "SIGTERM did not end the game stuck in its start-up within 5 s"
    [ -n "$game" ] && kill -KILL "$game"
    wait "$runner"
    cat "$work/window.log"
    exit 1
fi
wait "$runner"
if grep -q "Xvfb failed to start\|cannot open display\|no display" "$work/window.log"; then
    echo "SKIPPED: no virtual X display could start"
    cat "$work/window.log"
    exit 77
fi
echo "SIGTERM ended the game stuck in its start-up"
