#!/usr/bin/env bash
# Checks that every source file of the project, the tests' included, also
# compiles with clang, as the build compiles it with g++: one slip that
# only one compiler takes (a lambda capturing a structured binding, say)
# is caught where it is made. Only the syntax and the types are checked;
# nothing is built.
#   tests/clang-syntax.sh SOURCE_DIR BUILD_DIR [JOBS]
# JOBS: how many clang processes run at once (default: every core). CTest
# passes the share of cores it holds for this test; CTest holds no more
# than its own parallel level, so where CTEST_PARALLEL_LEVEL says less
# (scripts/test.sh sets it), that is taken instead.
set -euo pipefail
source_dir="$1"
build_dir="$2"
jobs="${3:-$(nproc)}"
level="${CTEST_PARALLEL_LEVEL:-}"
if [[ "$level" =~ ^[1-9][0-9]*$ ]] && [ "$level" -lt "$jobs" ]; then
    jobs="$level"
fi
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
echo "Checking $(wc -l <"$list") files, $jobs at a time, with $(clang++ --version | head -n 1)"

# Most of a file's check is reading Qt's headers. So the Qt modules that
# the files of one kind use are read once, into a precompiled header for
# that kind, which each file's check starts from. Files are of one kind
# when the build gives them the same definitions without a value (NDEBUG,
# QT_NO_DEBUG, QT_WIDGETS_LIB and the other modules'): what a header reads
# of them is then the same. A definition with a value (a test's paths) may
# come on top of a precompiled header, so it is left out of it. A module
# not named here, or a kind of one file (where making the header costs
# more than it saves), leaves its files to be checked without one.
declare -A header_of=([CORE]=QtCore [GUI]=QtGui [WIDGETS]=QtWidgets [TESTLIB]=QtTest
                      [PRINTSUPPORT]=QtPrintSupport [MULTIMEDIA]=QtMultimedia [NETWORK]=QtNetwork)
kind_of() { tr ' ' '\n' <<<"$1" | grep -E '^-D[A-Za-z0-9_]+$' | sort -u | tr '\n' ' ' || true; }

# Each file's line: the folder, a tab, the arguments as the build's shell
# reads them (quotes included), written to its kind's list.
declare -A number_of=()
kinds=()
while IFS=$'\t' read -r folder arguments; do
    kind="$(kind_of "$arguments")"
    if [ -z "${number_of[$kind]+set}" ]; then
        number_of[$kind]=${#kinds[@]}
        kinds+=("$kind")
    fi
    printf '%s\t%s\n' "$folder" "$arguments" >>"$work/kind${number_of[$kind]}.files"
done <"$list"

# The kinds go the most modules first, their headers made and their files
# checked in that order: those take longest, and the short ones then fill
# the end. "$work/order": the number of modules, a tab, the kind's number;
# "$work/headers": the number of modules, the folder, the command.
: >"$work/headers"
for k in "${!kinds[@]}"; do
    kind="${kinds[$k]}"
    header="$work/kind$k.h"
    modules=0
    usable=true
    for define in $(grep -oE -- '-DQT_[A-Z]+_LIB' <<<"$kind" || true); do
        module="${define#-DQT_}"
        module="${module%_LIB}"
        if [ -z "${header_of[$module]+set}" ]; then
            usable=false
            break
        fi
        echo "#include <${header_of[$module]}/${header_of[$module]}>" >>"$header"
        modules=$((modules + 1))
    done
    printf '%s\t%s\n' "$modules" "$k" >>"$work/order"
    $usable && [ "$(wc -l <"$work/kind$k.files")" -gt 1 ] || continue
    IFS=$'\t' read -r folder arguments <"$work/kind$k.files"
    own="$(sed -E 's/ -D[^ ]+//g; s/^-D[^ ]+ //; s/ -c [^ ]+$//' <<<"$arguments")"
    # The templates that the headers use are instantiated here, once, not
    # again in every file's check: that was more than half of all checking.
    printf '%s\t%s\t%s\n' "$modules" "$folder" \
        "clang++ -x c++-header -fpch-instantiate-templates $kind $own \"$header\" -o \"$header.pch\"" >>"$work/headers"
done

make_header() {
    local folder command
    IFS=$'\t' read -r _ folder command <<<"$1"
    # Its files are checked without one if it cannot be made.
    (cd "$folder" && eval "$command") || true
}
# A check's line: the folder, the arguments and the precompiled header to
# start from, by tabs.
check() {
    local folder arguments pch
    IFS=$'\t' read -r folder arguments pch <<<"$1"
    [ -f "$pch" ] || pch=""
    cd "$folder" && eval "clang++ -fsyntax-only ${pch:+-include-pch \"\$pch\"} $arguments"
}
export -f make_header check
sort -t $'\t' -k 1,1nr "$work/headers" | xargs -d '\n' -n 1 -r -P "$jobs" bash -c 'make_header "$1"' _
for k in $(sort -t $'\t' -k 1,1nr "$work/order" | cut -f 2); do
    sed "s|\$|\t$work/kind$k.h.pch|" "$work/kind$k.files"
done | xargs -d '\n' -n 1 -P "$jobs" bash -c 'check "$1"' _
