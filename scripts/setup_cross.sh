#!/usr/bin/env bash
# Installs, when missing, what the phone-processor builds need on a Debian
# machine: the arm64 and armv7 (armhf) cross compilers, qemu's user-mode
# emulator to run their programs here, and the foreign architectures' own
# copies of the libraries the headless game and its tests link (pugixml,
# GoogleTest with GoogleMock, zlib, libjpeg) from Debian's multiarch packages.
# Kept apart from setup.sh so that a plain set-up stays as quick as it was.
set -euo pipefail

architectures=(arm64 armhf)
packages=(g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user)
for arch in "${architectures[@]}"; do
    packages+=("libpugixml-dev:$arch" "libgtest-dev:$arch" "libgmock-dev:$arch"
               "zlib1g-dev:$arch" "libjpeg-dev:$arch")
done

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"

known=$(dpkg --print-foreign-architectures)
added=0
for arch in "${architectures[@]}"; do
    if ! grep -qx "$arch" <<<"$known"; then
        echo "setup_cross: adding the $arch architecture to dpkg" >&2
        $sudo_cmd dpkg --add-architecture "$arch"
        added=1
    fi
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ] || [ "$added" -eq 1 ]; then
    echo "setup_cross: installing ${missing[*]}" >&2
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
