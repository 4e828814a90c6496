#!/usr/bin/env bash
# Builds and starts the game in a window. Without a display it says so and
# plays a short headless demo instead, drawing offscreen and writing a
# screenshot of every screen the game has into a folder it names.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target dentist
dentist=./build/default/hosts/desktop/dentist

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    status=0
    "$dentist" "$@" || status=$?
    # 3: the display would not give a window; anything else is the game's own end.
    [ "$status" -ne 3 ] && exit "$status"
    echo "run: the display would not open a window." >&2
else
    echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset), so the game cannot open a window." >&2
fi

shots=build/screenshots
echo "run: playing a headless demo instead; screenshots go to $shots/" >&2
mkdir -p "$shots"
demo=$(mktemp)
trap 'rm -f "$demo"' EXIT
for screen in $("$dentist" --list-screens); do
    {
        echo "# $screen: started, a picture, three seconds in another"
        echo "ads banner=90 icon=ready"
        echo "screen 768 1024"
        echo "start $screen"
        echo "wait 0.5"
        echo "screenshot $shots/$screen-start.png"
        echo "wait 2.5"
        echo "screenshot $shots/$screen.png"
    } >"$demo"
    "$dentist" --headless --render --script "$demo" >/dev/null
done
# Level 1 played through as its play script plays it, with a picture as each
# step begins (what the player sees when the hand hint points) and at the end.
"$dentist" --headless --render --step-pictures "$shots/level1-step" \
    --script tests/e2e/level1_patient1.script >/dev/null
echo "run: screenshots written:" >&2
ls -1 "$shots"/*.png >&2
