#!/usr/bin/env bash
# Runs a test program on an invisible X screen (Xvfb, white) under the
# openbox window manager, which frames windows as a desktop does, and with
# --compositing also under the xcompmgr compositing manager, which draws
# translucent windows over what lies below them:
#   under-openbox.sh [--compositing] PROGRAM [ARGUMENTS...]
# Exits with the program's status, or 77 (a skip) when Xvfb, openbox or
# xcompmgr is missing (scripts/setup.sh installs them).
set -euo pipefail

if [ "${1-}" = --started ]; then
    # Started by openbox once it manages the screen; it goes with the test.
    shift
    compositor=""
    if [ "${1-}" = --compositing ]; then
        shift
        xcompmgr &
        compositor=$!
    fi
    status=0
    "$@" || status=$?
    [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true
    echo "$status" >"$TAVRIN_WM_STATUS"
    openbox --exit
    exit 0
fi

tools=(xvfb-run openbox)
[ "${1-}" != --compositing ] || tools+=(xcompmgr)
for tool in "${tools[@]}"; do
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
