# Steps the windowed-game tests share: a virtual X display of their own, the
# game's process id written where a signal can find it, waiting for a run to
# end, and the skip (exit 77) where no display could start.
# usage: source "$(dirname "$0")/window_lib.sh" (or ../window_lib.sh)

# An empty work folder, whatever an earlier run left in it.
fresh_folder() {
    rm -rf "$1"
    mkdir -p "$1"
}

# Runs COMMAND... under a virtual X display: server number SERVER, or the first
# free one from 99 up for "auto". A background job ignores SIGINT unless told
# otherwise; the display and the game take it as a closed window would.
# usage: in_display SERVER COMMAND...
in_display() {
    local server=(-n "$1")
    [ "$1" = auto ] && server=(-a)
    shift
    env --default-signal=INT xvfb-run "${server[@]}" -s "-screen 0 1280x1024x24" "$@"
}

# As in_display, with COMMAND's own process id written to PID_FILE first: a
# signal sent there reaches the game itself, not xvfb-run.
# usage: in_display_with_pid SERVER PID_FILE COMMAND...
in_display_with_pid() {
    local server=$1 pid_file=$2
    shift 2
    in_display "$server" sh -c 'echo $$ >"$1"; shift; exec "$@"' sh "$pid_file" "$@"
}

# Waits up to TENTHS tenths of a second for process PID to end; fails if it
# still runs then.
# usage: wait_until_gone PID TENTHS
wait_until_gone() {
    for _ in $(seq "$2"); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}

# Waits for the background run PID and gives back its exit status, once its
# LOG has been read for a display that could not start (the test is skipped
# then, whatever the status).
# usage: wait_for_run PID LOG; status=$?
wait_for_run() {
    wait "$1"
    local status=$?
    skip_without_display "$2" or-game
    return $status
}

# Ends the test as skipped where LOG says no virtual X display could start;
# with "or-game", the game's own word that it found no display counts too.
# usage: skip_without_display LOG [or-game]
skip_without_display() {
    local said='Xvfb failed to start\|cannot open display'
    [ "${2:-}" = or-game ] && said="$said\|no display"
    if grep -q "$said" "$1"; then
        echo "SKIPPED: no virtual X display could start"
        cat "$1"
        exit 77
    fi
}
