#!/usr/bin/env bash
# The soak against a game that hangs in its first run: the run is stopped at
# the soak's time limit and counted as hung, the next runs still play, and
# the soak fails with the figures.
# usage: hung_run_is_counted.sh SOAK_SCRIPT WORKDIR
set -uo pipefail
soak=$1
work=$2
rm -rf "$work"
mkdir -p "$work/build/hosts/desktop"
fake=$work/build/hosts/desktop/dentist
cat >"$fake" <<'GAME'
#!/usr/bin/env bash
# A stand-in game: two screens; the first run of main_screen never ends.
if [ "$1" = --list-screens ]; then printf 'main_screen\ncoin_panal\n'; exit 0; fi
script=$3
if grep -q 'start main_screen' "$script"; then exec sleep 1000; fi
echo "3600.000 nodes 5"
GAME
chmod +x "$fake"
SOAK_DIR=$work/soak SOAK_RUN_LIMIT=2 timeout 60 "$soak" 3 "$work/build" >"$work/out.txt" 2>&1
status=$?
cat "$work/out.txt"
if [ "$status" -eq 124 ]; then echo "the soak stalled on the hung run"; exit 1; fi
if [ "$status" -eq 0 ]; then echo "the soak passed with a hung run"; exit 1; fi
grep -q "3 runs, 0 crashed, 1 hung" "$work/out.txt" || { echo "the hung run was not counted"; exit 1; }
exit 0
