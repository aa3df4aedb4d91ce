#!/usr/bin/env bash
# Runs a test program on an invisible X screen (Xvfb, white) under the
# openbox window manager, which frames windows as a desktop does:
#   under-openbox.sh PROGRAM [ARGUMENTS...]
# Exits with the program's status, or 77 (a skip) when Xvfb or openbox is
# missing (scripts/setup.sh installs both).
set -euo pipefail

if [ "${1-}" = --started ]; then
    # Started by openbox once it manages the screen; it goes with the test.
    shift
    status=0
    "$@" || status=$?
    echo "$status" >"$TAVRIN_WM_STATUS"
    openbox --exit
    exit 0
fi

for tool in xvfb-run openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup.sh installs it" >&2
        exit 77
    fi
done
TAVRIN_WM_STATUS=$(mktemp)
export TAVRIN_WM_STATUS
trap 'rm -f "$TAVRIN_WM_STATUS"' EXIT
command=$(printf '%q ' "$0" --started "$@")
xvfb-run -a -s "-screen 0 1366x768x24 -wr" openbox --sm-disable --startup "$command"
status=$(cat "$TAVRIN_WM_STATUS")
if [ -z "$status" ]; then
    echo "the test did not run under openbox" >&2
    exit 1
fi
exit "$status"
