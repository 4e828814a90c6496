#!/usr/bin/env bash
# Peak resident memory of a drawn whole-game run: the whole-game play script
# with a frame drawn offscreen after every step (so every screen's pictures
# are painted, uploaded and drawn as the window would), run once, and the
# process's peak RSS printed. A benchmark, not a test.
#   ./scripts/bench_memory.sh [build/default/hosts/desktop/dentist]
set -euo pipefail
cd "$(dirname "$0")/.."
dentist="${1:-build/default/hosts/desktop/dentist}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r tests/e2e/steps "$work/steps"
# A frame after every line that lets time pass.
awk -v shot="$work/frame.png" \
    '{ print } /^(wait|tap|drag|hold-drag|moves) / { print "screenshot " shot }' \
    tests/e2e/whole_game_patient1.script > "$work/whole_game_drawn.script"
/usr/bin/time -f "%M" -o "$work/rss" "$dentist" --headless --render \
    --script "$work/whole_game_drawn.script" > /dev/null
kib="$(tail -1 "$work/rss")"
echo "peak RSS of a drawn whole-game run: $((kib / 1024)) MiB"
