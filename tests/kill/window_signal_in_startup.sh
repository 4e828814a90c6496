#!/usr/bin/env bash
# The windowed game stuck in its start-up (its first look file takes a minute
# to open) still ends at once on SIGTERM.
# usage: window_signal_in_startup.sh DENTIST STALL_LIBRARY ASSETS WORKDIR
set -uo pipefail
source "$(dirname "$0")/../window_lib.sh"
dentist=$1
shim=$2
assets=$3
work=$4
fresh_folder "$work"
server=$((1200 + ($$ % 400)))
DENTIST_STALL_UNDER="$assets/looks" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
    in_display_with_pid "$server" "$work/pid" env LD_PRELOAD="$shim" \
    "$dentist" --assets "$assets" --store "$work/store.txt" >"$work/window.log" 2>&1 &
runner=$!
# Well into the stall: the window is open and the looks are being read.
sleep 6
game=$(cat "$work/pid" 2>/dev/null)
[ -n "$game" ] && kill -TERM "$game"
if ! wait_until_gone "$runner" 50; then
    echo "SIGTERM did not end the game stuck in its start-up within 5 s"
    [ -n "$game" ] && kill -KILL "$game"
    wait "$runner"
    cat "$work/window.log"
    exit 1
fi
wait_for_run "$runner" "$work/window.log"
echo "SIGTERM ended the game stuck in its start-up"
