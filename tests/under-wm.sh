#!/usr/bin/env bash
# Runs a test program on an invisible X screen (Xvfb, white) under a window
# manager that frames windows as a desktop does:
#   under-wm.sh openbox [--compositing] PROGRAM [ARGUMENTS...]
#   under-wm.sh metacity PROGRAM [ARGUMENTS...]
# openbox frames a window only after it is shown; with --compositing the
# xcompmgr compositing manager draws translucent windows over what lies
# below them, and TAVRIN_COMPOSITOR_PID tells the program which process
# that is. metacity starts as a GNOME session starts it, with no options:
# with its own compositor and a frame window larger than the frame it
# draws. The program itself waits for the window manager to be running.
# The X screen takes the first free display number from 99 up, or from
# TAVRIN_X_DISPLAY up where that is set (a number, e.g. 420): on a machine
# shared with others, a range of one's own.
# Exits with the program's status, 2 when called wrongly, or 77 (a skip)
# when a tool is missing (scripts/setup.sh installs them).
set -euo pipefail

if [ "${1-}" = --started ]; then
    # Started by openbox once it manages the screen; it goes with the test.
    shift
    compositor=""
    if [ "${1-}" = --compositing ]; then
        shift
        xcompmgr &
        compositor=$!
        export TAVRIN_COMPOSITOR_PID=$compositor
    fi
    status=0
    "$@" || status=$?
    [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true
    echo "$status" >"$TAVRIN_WM_STATUS"
    openbox --exit
    exit 0
fi

if [ "${1-}" = --metacity-started ]; then
    # On the new screen: metacity in the background, the program in front.
    shift
    metacity &
    wm=$!
    status=0
    "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    echo "$status" >"$TAVRIN_WM_STATUS"
    exit 0
fi

wm="${1-}"
shift || true
case "$wm" in
openbox) tools=(xvfb-run openbox); [ "${1-}" != --compositing ] || tools+=(xcompmgr) ;;
metacity) tools=(xvfb-run metacity) ;;
*)
    echo "usage: $0 openbox [--compositing] PROGRAM [ARGUMENTS...] | metacity PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
esac
# xvfb-run -n N -a tries N and up; -a alone, 99 and up.
display=()
if [ -n "${TAVRIN_X_DISPLAY-}" ]; then
    if ! [[ "$TAVRIN_X_DISPLAY" =~ ^(0|[1-9][0-9]*)$ ]]; then
        echo "TAVRIN_X_DISPLAY must be a display number, such as 420, not \"$TAVRIN_X_DISPLAY\"" >&2
        exit 2
    fi
    display=(-n "$TAVRIN_X_DISPLAY")
fi
display+=(-a)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup.sh installs it" >&2
        exit 77
    fi
done
TAVRIN_WM_STATUS=$(mktemp)
export TAVRIN_WM_STATUS
trap 'rm -f "$TAVRIN_WM_STATUS"' EXIT
screen=(-s "-screen 0 1366x768x24 -wr")
if [ "$wm" = openbox ]; then
    command=$(printf '%q ' "$0" --started "$@")
    xvfb-run "${display[@]}" "${screen[@]}" openbox --sm-disable --startup "$command"
else
    xvfb-run "${display[@]}" "${screen[@]}" "$0" --metacity-started "$@"
fi
status=$(cat "$TAVRIN_WM_STATUS")
if [ -z "$status" ]; then
    echo "the test did not run under $wm" >&2
    exit 1
fi
exit "$status"
