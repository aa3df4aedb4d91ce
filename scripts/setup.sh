#!/usr/bin/env bash
# Installs what building, running and testing need, if it is missing
# (Debian 12), then configures the project under build/ and builds the
# targets named, or everything, every test with it, when none is:
#   scripts/setup.sh [TARGET...]
# JOBS sets how many compiler jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"

# xdg-utils: xdg-open, which opens saved reports and record files;
# bsdutils: script, which gives the key script's test a terminal;
# openbox, xcompmgr: a window manager and a compositing manager, and
# metacity, a window manager with its own compositor, for the drop
# shadow's tests on Xvfb; libxcb1-dev, libxcb-xfixes0-dev, libx11-dev: how
# the shadow reads the window manager's frames and hears a compositing
# manager start or stop; libicu-dev: where a letter ends, which the name
# boxes ask ICU's character break iterator; clang: the suite checks that
# every source compiles with it as well as with g++.
packages=(cmake ninja-build g++ clang qt6-base-dev qt6-multimedia-dev libgl-dev
          fonts-liberation xvfb xauth poppler-utils openssl xdg-utils bsdutils
          openbox xcompmgr metacity libxcb1-dev libxcb-xfixes0-dev libx11-dev
          libicu-dev)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    # Installing needs root: as root directly, as anyone else through sudo.
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            cat >&2 <<TEXT
These Debian packages are missing and must be installed first:
    ${missing[*]}
Installing them needs root: run this command again as root, or install
sudo (as root: apt-get install sudo) for a user allowed to use it.
TEXT
            exit 1
        fi
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    # Through env: sudo would drop the variable from what it runs.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build build --parallel "$jobs" "${targets[@]}"
