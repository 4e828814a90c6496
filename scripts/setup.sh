#!/usr/bin/env bash
# Installs what the project builds with, on a Debian machine, when it is missing:
# the compilers and test libraries, and for the window SDL2 with its image,
# mixer and font parts, OpenGL ES 2 and EGL (Mesa draws in software where
# there is no GPU, and offscreen where there is no display), DejaVu Sans, and a
# virtual X display for the test that plays in a real window; sox (with its
# MP3 writer) and espeak-ng to make the stand-in sounds, which it then makes,
# and Noto Color Emoji for the stand-in looks' symbols; for the web page
# Debian's emscripten with the headers it compiles (stb), and
# Chromium with python3-websocket for the test that plays it in a browser;
# GNU time for the soak's peak memory figures.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev
    clang clang-format libclang-rt-14-dev
    openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri fonts-dejavu-core
    xvfb xauth
    sox libsox-fmt-mp3 espeak-ng fonts-noto-color-emoji
    emscripten libstb-dev chromium python3-websocket
    time
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}" >&2
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Stand-in sounds for every listed sound the studio has not delivered.
"$(dirname "$0")/make_sounds.sh"
