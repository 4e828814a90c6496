#!/usr/bin/env bash
# Builds the game's web page with Debian's emscripten (installing what it
# needs with apt-get) and serves it on 127.0.0.1 at a free port, printing the
# address to open in a browser. Ctrl-C ends the server.
#   ./scripts/web.sh               build and serve
#   ./scripts/web.sh --port 8080   serve on that port
#   ./scripts/web.sh --build-only  build build/web/hosts/web/dentist.html and stop
#   ./scripts/web.sh --no-setup    skip setup.sh (a caller that has just run it)
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
setup=true
port=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) build_only=true ;;
        --no-setup) setup=false ;;
        --port) port="$2"; shift ;;
        *) echo "usage: web.sh [--build-only] [--no-setup] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

$setup && ./scripts/setup.sh
# Debian's emscripten finds its JavaScript tools (acorn, terser) only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >&2
page=build/web/hosts/web
# The page now stands for these sources, even where nothing needed linking
# again (the browser tests hold a page older than its sources as stale).
touch "$page/built.stamp"
echo "web: built $page/dentist.html" >&2
$build_only && exit 0

echo "web: serving the game; open the address below (Ctrl-C ends)" >&2
exec /usr/bin/python3 scripts/serve_web.py "$page" --port "$port"
