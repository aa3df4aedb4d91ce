#!/usr/bin/env bash
# Builds the program and its tests and runs every test: offscreen, but for
# the drop shadow's and the message box's runs on an invisible X screen
# under a window manager (tests/under-wm.sh). The benchmarks are left out.
# JOBS sets how many compiler jobs and tests run at once (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
# The clang check's share of the tests at once is set from it when the
# build is configured, and the check reads it again when it runs.
export CTEST_PARALLEL_LEVEL="$jobs"
scripts/setup.sh
cd build
ctest --output-on-failure --parallel "$jobs" -E '^bench_'
