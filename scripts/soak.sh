#!/usr/bin/env bash
# Long runs of seeded random input, screen after screen of the screen table,
# on the sanitizer build when there is one. Prints the figures: simulated
# hours, runs, crashes (any exit but 0, or a sanitizer report), peak memory,
# and the running scene's node count every ten simulated minutes. A run that
# is still going after SOAK_RUN_LIMIT seconds of wall time (default 1800 a
# simulated hour) is stopped and counted as hung, and the soak goes on.
#
#   scripts/soak.sh [HOURS] [BUILD_DIR]     e.g. scripts/soak.sh 24
#
# HOURS is the simulated time in all (default 1); each run plays one screen
# for SOAK_RUN_HOURS (default 1), or less when the game ends itself (a back
# key on the splash, Yes on the exit pop-up). Failed runs keep their script
# and output in $SOAK_DIR (default build/soak) to be played again with
# `dentist --headless --script`.
set -u
cd "$(dirname "$0")/.."

hours=${1:-1}
build=${2:-}
if [[ -z "$build" ]]; then
    if [[ -x build/sanitize/hosts/desktop/dentist ]]; then build=build/sanitize; else build=build/default; fi
fi
dentist=$build/hosts/desktop/dentist
[[ -x "$dentist" ]] || { echo "soak: no $dentist; build first" >&2; exit 2; }
work=${SOAK_DIR:-build/soak}
mkdir -p "$work"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/sanitize/lsan_third_party.supp}

mapfile -t screens < <("$dentist" --list-screens)
screens+=(launch)
run_hours=${SOAK_RUN_HOURS:-1}
run_limit=${SOAK_RUN_LIMIT:-$((run_hours * 1800))}
chunk_seconds=600                  # ten-minute pieces of random input
chunks=$((run_hours * 6))

runs=$(( (hours * 3600 + chunks * chunk_seconds - 1) / (chunks * chunk_seconds) ))
crashes=0
hung=0
peak_kb=0
simulated=0
started=$(date +%s)
printf 'soak: %s, %d runs of %d simulated hours over %d screens\n' "$dentist" "$runs" "$run_hours" \
    "${#screens[@]}"
printf '%-5s %-22s %-6s %-8s %s\n' run screen exit peak_MB "nodes every 10 simulated minutes"

for ((run = 0; run < runs; ++run)); do
    screen=${screens[run % ${#screens[@]}]}
    seed=$(( (run * 2654435761 + 12345) % 4294967296 ))
    script=$work/run$run.script
    {
        echo "seed $seed"
        if [[ $screen == launch ]]; then echo launch; else echo "start $screen"; fi
        for ((c = 0; c < chunks; ++c)); do
            echo "random-input $chunk_seconds $(( (seed + c * 7919) % 4294967296 ))"
            echo nodes
        done
    } > "$script"
    /usr/bin/time -f '%M' -o "$work/run$run.mem" timeout -k 10 "$run_limit" \
        "$dentist" --headless --script "$script" > "$work/run$run.trace" 2> "$work/run$run.err"
    status=$?
    kb=$(tail -n 1 "$work/run$run.mem" 2>/dev/null)
    [[ $kb =~ ^[0-9]+$ ]] || kb=0
    (( kb > peak_kb )) && peak_kb=$kb
    last=$(tail -n 1 "$work/run$run.trace" | cut -d' ' -f1)
    simulated=$(awk -v a="$simulated" -v b="${last:-0}" 'BEGIN { print a + b }')
    nodes=$(grep -o ' nodes [0-9]*' "$work/run$run.trace" | awk '{ printf "%s ", $2 }')
    if (( status == 124 || status == 137 )); then
        hung=$((hung + 1))
        mark="  <- hung past ${run_limit} s: $script"
    elif (( status != 0 )) || grep -qE 'Sanitizer|runtime error' "$work/run$run.err"; then
        crashes=$((crashes + 1))
        mark="  <- failed: $script"
    else
        mark=""
        rm -f "$work/run$run.trace" "$work/run$run.err" "$work/run$run.mem" "$script"
    fi
    printf '%-5d %-22s %-6d %-8d %s%s\n' "$run" "$screen" "$status" $((kb / 1024)) "$nodes" "$mark"
done

elapsed=$(( $(date +%s) - started ))
awk -v s="$simulated" -v r="$runs" -v c="$crashes" -v h="$hung" -v m="$peak_kb" -v e="$elapsed" 'BEGIN {
    printf "soak: %.2f simulated hours in %d runs, %d crashed, %d hung, peak memory %.1f MB, %d s of wall time\n",
           s / 3600, r, c, h, m / 1024, e }'
(( crashes == 0 && hung == 0 ))
