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
jobs="${JOBS:-$(nproc)}"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ is missing: scripts/setup.sh installs it (Debian package clang)." >&2
    exit 1
fi
commands="$build_dir/compile_commands.json"
if [ ! -f "$commands" ]; then
    echo "$commands is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS=ON." >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
list="$work/files"
cmake -DCOMMANDS="$commands" -DSOURCE_DIR="$source_dir" -DOUT="$list" -P "$source_dir/tests/clang-syntax.cmake"
if [ ! -s "$list" ]; then
    echo "No source file of $source_dir found in $commands." >&2
    exit 1
fi
echo "Checking $(wc -l <"$list") files with $(clang++ --version | head -n 1)"

# Most of a file's check is reading Qt's headers. So the Qt modules that
# the files of one kind use are read once, into a precompiled header for
# that kind, which each file's check starts from. Files are of one kind
# when the build gives them the same definitions without a value (NDEBUG,
# QT_NO_DEBUG, QT_WIDGETS_LIB and the other modules'): what a header reads
# of them is then the same. A definition with a value (a test's paths) may
# come on top of a precompiled header, so it is left out of it. A module
# not named here leaves its files to be checked without one.
declare -A header_of=([CORE]=QtCore [GUI]=QtGui [WIDGETS]=QtWidgets [TESTLIB]=QtTest
                      [PRINTSUPPORT]=QtPrintSupport [MULTIMEDIA]=QtMultimedia [NETWORK]=QtNetwork)
kind_of() { tr ' ' '\n' <<<"$1" | grep -E '^-D[A-Za-z0-9_]+$' | sort -u | tr '\n' ' ' || true; }

# Each line of the list: the folder, a tab, the arguments as the build's
# shell reads them (quotes included); the checks' lines get a third field,
# the precompiled header to start from.
declare -A pch_of=()
n=0
while IFS=$'\t' read -r folder arguments; do
    kind="$(kind_of "$arguments")"
    if [ -z "${pch_of[$kind]+set}" ]; then
        pch_of[$kind]=""
        header="$work/kind$n.h"
        n=$((n + 1))
        : >"$header"
        usable=true
        for define in $(grep -oE -- '-DQT_[A-Z]+_LIB' <<<"$kind" || true); do
            module="${define#-DQT_}"
            module="${module%_LIB}"
            if [ -z "${header_of[$module]+set}" ]; then
                usable=false
                break
            fi
            echo "#include <${header_of[$module]}/${header_of[$module]}>" >>"$header"
        done
        own="$(sed -E 's/ -D[^ ]+//g; s/^-D[^ ]+ //; s/ -c [^ ]+$//' <<<"$arguments")"
        # Made side by side; a file whose header could not be made is
        # checked without one.
        if $usable; then
            pch_of[$kind]="$header.pch"
            (cd "$folder" && eval "clang++ -x c++-header $kind $own \"\$header\" -o \"\$header.pch\"") &
        fi
    fi
    printf '%s\t%s\t%s\n' "$folder" "$arguments" "${pch_of[$kind]}"
done <"$list" >"$work/checks"
wait


check() {
    local folder arguments pch
    IFS=$'\t' read -r folder arguments pch <<<"$1"
    [ -f "$pch" ] || pch=""
    cd "$folder" && eval "clang++ -fsyntax-only ${pch:+-include-pch \"\$pch\"} $arguments"
}
export -f check
xargs -d '\n' -n 1 -P "$jobs" bash -c 'check "$1"' _ <"$work/checks"
