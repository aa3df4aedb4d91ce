#!/usr/bin/env bash
# Installs what building, running and testing need, if it is missing
# (Debian 12), then configures and builds the project under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# bsdutils: script, which gives the key script's test a terminal.
packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl-dev
          fonts-liberation xvfb xauth poppler-utils openssl bsdutils)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake --build build --parallel
