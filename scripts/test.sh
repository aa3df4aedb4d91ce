#!/usr/bin/env bash
# Builds the program and its tests and runs every test (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" -E '^bench_'
