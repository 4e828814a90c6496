#!/usr/bin/env bash
# Kills the windowed game in the middle of the save the splash makes, at each
# call of that save in turn, and holds the store to the old values or the new
# ones: never a mix, never nothing. Each kill runs in its own virtual X
# display, all at once; KILL_ROUNDS (default 1) plays the round that many
# times, for a long run of kills.
# usage: window_kill_during_save.sh DENTIST KILL_LIBRARY STORE_TOOL WORKDIR
set -uo pipefail
source "$(dirname "$0")/../window_lib.sh"
dentist=$1
shim=$2
tool=$3
work=$4
fresh_folder "$work"

old=$'LevelPlay1=3\nUnlock_2=true'
new=$'FirstTimeRateUs=true\nLevelPlay1=3\nUnlock_2=true'
# The game opens the store once as it starts; a save then opens, writes and
# syncs the temporary, moves the old file aside, renames the temporary into
# place, and opens and syncs the folder.
points=(open:2 write:1 fsync:1 rename:1 rename:2 open:3 fsync:2)
landed=(old old old old new new new)

# A display each (a game whose window is not focused stands still), on server
# numbers of our own, clear of the ones `xvfb-run -a` hands out from 99 up.
first_server=$((200 + ($$ % 500) * 8))

failed=0
kills=0
for ((round = 0; round < ${KILL_ROUNDS:-1}; ++round)); do
# Each round's displays are gone before the next round starts.
server=$first_server
declare -A pids
for point in "${points[@]}"; do
    dir="$work/$round/${point/:/_}"
    mkdir -p "$dir"
    "$tool" "$dir/store.txt" LevelPlay1=3 Unlock_2=true >/dev/null || exit 1
    # Preloaded into the game alone, not into xvfb-run and its X server; the
    # sanitizer runtime need not come first then.
    DENTIST_KILL_AT=$point DENTIST_KILL_UNDER="$dir" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0:detect_leaks=0" \
        in_display "$server" env LD_PRELOAD="$shim" \
        "$dentist" --quit-after 12 --ad interstitial=ready --store "$dir/store.txt" \
        >"$dir/window.log" 2>&1 &
    pids[$point]=$!
    server=$((server + 1))
done

for i in "${!points[@]}"; do
    point=${points[$i]}
    dir="$work/$round/${point/:/_}"
    wait_for_run "${pids[$point]}" "$dir/window.log"
    status=$?
    if [ "$status" -ne 137 ]; then
        echo "$point: the game was not killed in its save (exit $status)"
        cat "$dir/window.log"
        failed=1
        continue
    fi
    got=$("$tool" "$dir/store.txt")
    want=$old
    [ "${landed[$i]}" = new ] && want=$new
    if [ "$got" != "$want" ]; then
        printf '%s: after the kill the store holds\n%s\ninstead of the %s values\n%s\n' \
            "$point" "$got" "${landed[$i]}" "$want"
        ls -l "$dir"
        failed=1
    else
        kills=$((kills + 1))
        echo "$point: killed, the store holds the ${landed[$i]} values"
    fi
done
done
echo "$kills kills in saves, each leaving a whole store"
exit $failed
