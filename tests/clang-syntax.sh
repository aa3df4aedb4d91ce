#!/usr/bin/env bash
# Checks that every source file of the project, the tests' included, also
# compiles with clang, as the build compiles it with g++: one slip that
# only one compiler takes (a lambda capturing a structured binding, say)
# is caught where it is made. Only the syntax and the types are checked;
# nothing is built.
#   tests/clang-syntax.sh SOURCE_DIR BUILD_DIR
# JOBS sets how many files are checked at once (default: every core).
set -euo pipefail
source_dir="$1"
build_dir="$2"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is missing: scripts/setup.sh installs it (Debian package clang)." >&2
    exit 1
fi
commands="$build_dir/compile_commands.json"
if [ ! -f "$commands" ]; then
    echo "$commands is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS=ON." >&2
    exit 1
fi
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
cmake -DCOMMANDS="$commands" -DSOURCE_DIR="$source_dir" -DOUT="$list" -P "$source_dir/tests/clang-syntax.cmake"
if [ ! -s "$list" ]; then
    echo "No source file of $source_dir found in $commands." >&2
    exit 1
fi
echo "Checking $(wc -l <"$list") files with $(clang++ --version | head -n 1)"
# Each line: the folder, a tab, the arguments as the build's shell reads
# them (quotes included).
check() {
    local folder="${1%%$'\t'*}" arguments="${1#*$'\t'}"
    cd "$folder" && eval "clang++ -fsyntax-only $arguments"
}
export -f check
xargs -d '\n' -n 1 -P "${JOBS:-$(nproc)}" bash -c 'check "$1"' _ <"$list"
