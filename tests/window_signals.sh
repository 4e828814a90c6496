#!/usr/bin/env bash
# The windowed game on SDL's silent dummy audio device, its splash's music and
# sound broken files: each is said once by name and the game plays on. Then
# SIGTERM (one run) and SIGINT (the other) end it as a closed window does,
# with exit status 0.
# usage: window_signals.sh DENTIST ASSETS WORKDIR
set -uo pipefail
source "$(dirname "$0")/window_lib.sh"
dentist=$1
source_assets=$2
work=$3
fresh_folder "$work"
mkdir -p "$work/assets/sounds"
for part in catalog looks particles sounds.txt fonts; do
    [ -e "$source_assets/$part" ] && ln -s "$source_assets/$part" "$work/assets/$part"
done
# The splash's music and its first sound, each cut off after its header.
printf 'ID3\004\000\000\000\000\000\012\377\373\220' >"$work/assets/sounds/background5.mp3"
printf 'OggS\000\002\000\000\000\000' >"$work/assets/sounds/panel_come.mp3"

server=$((700 + ($$ % 400) * 4))
declare -A pids
for sig in TERM INT; do
    SDL_AUDIODRIVER=dummy in_display_with_pid "$server" "$work/$sig.pid" \
        "$dentist" --assets "$work/assets" --store "$work/$sig.store" >"$work/$sig.log" 2>&1 &
    pids[$sig]=$!
    server=$((server + 1))
done
# The splash plays its music at once and its first sound a few seconds on;
# the signals go once both have been tried (or after a minute).
for _ in $(seq 600); do
    heard=$(cat "$work"/TERM.log "$work"/INT.log 2>/dev/null | grep -c "cannot be played")
    [ "$heard" -ge 4 ] && break
    sleep 0.1
done
failed=0
for sig in TERM INT; do
    game=$(cat "$work/$sig.pid" 2>/dev/null)
    [ -n "$game" ] && kill -s "$sig" "$game"
done
for sig in TERM INT; do
    log="$work/$sig.log"
    status=0
    if ! wait_until_gone "${pids[$sig]}" 100; then
        echo "SIG$sig did not end the windowed game within 10 s"
        kill -9 "${pids[$sig]}" 2>/dev/null
        failed=1
        continue
    fi
    wait_for_run "${pids[$sig]}" "$log"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "SIG$sig: the windowed game exited with $status, not as a closed window"
        cat "$log"
        failed=1
    fi
    for sound in background5.mp3 panel_come.mp3; do
        said=$(grep -c "sounds/$sound cannot be played" "$log")
        if [ "$said" -ne 1 ]; then
            echo "SIG$sig: the broken $sound was said $said times, not once"
            cat "$log"
            failed=1
        fi
    done
    [ "$failed" -eq 0 ] && echo "SIG$sig: ended as a closed window; both broken sounds said once"
done
exit $failed
