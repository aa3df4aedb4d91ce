#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer under build-asan/ and runs every test where
# scripts/test.sh runs it: offscreen, but for the runs on an invisible X
# screen under a window manager (tests/under-wm.sh). Any sanitizer report
# fails the test that caused it.
# Needs what scripts/setup.sh installs; CC/CXX pick the compiler
# (for example CXX=clang++ with BUILD_DIR=build-asan-clang, which needs
# clang's sanitizer runtime too: the Debian package libclang-rt-14-dev).
# JOBS sets how many compiler jobs and tests run at once (default: every
# core).
# A test may run for 1200 seconds here, four times scripts/test.sh's 300
# (TAVRIN_TEST_TIMEOUT sets another number): the slowest take half of 300
# under the sanitizers on a quiet machine, and a busy one slows them past
# it. Only a test that hangs should reach the limit.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-asan}"
jobs="${JOBS:-$(nproc)}"
timeout="${TAVRIN_TEST_TIMEOUT:-1200}"
# Read by the clang check and its share, as in scripts/test.sh.
export CTEST_PARALLEL_LEVEL="$jobs"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_SANITIZE=ON \
      -DTAVRIN_TEST_TIMEOUT="$timeout"
cmake --build "$build" --parallel "$jobs"
cd "$build"
ctest --output-on-failure --parallel "$jobs" -E '^bench_'
