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
# The X screen takes the first free display number of a range of eight,
# from TAVRIN_X_DISPLAY where that is set (a number: 420 gives 420 to 427),
# or else from 99 (99 to 106): on a machine shared with others, a range of
# one's own. The suite needs the eight: its six runs here take at most
# six at once, and test_underwm, which runs alone, fills the range. A
# number is free when no X server holds it and no other run of this script
# has claimed it, so that runs started together never race for one.
# With none free it refuses (status 2) and says so, rather than go past
# the range, or wait: a range filled by others' X servers may stay full,
# and a wait would end only at CTest's limit, saying less.
# Exits with the program's status, 2 when called wrongly or when no display
# of the range is free, or 77 (a skip) when a tool is missing
# (scripts/setup.sh installs them).
set -euo pipefail

if [ "${1-}" = --started ]; then
    # Started by openbox once it manages the screen; it goes with the test,
    # in the folder it was started from (openbox starts it in another).
    shift
    cd -- "$1"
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
first=99
if [ -n "${TAVRIN_X_DISPLAY-}" ]; then
    if ! [[ "$TAVRIN_X_DISPLAY" =~ ^(0|[1-9][0-9]*)$ ]]; then
        echo "TAVRIN_X_DISPLAY must be a display number, such as 420, not \"$TAVRIN_X_DISPLAY\"" >&2
        exit 2
    fi
    first=$TAVRIN_X_DISPLAY
fi
last=$((first + 7))
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/setup.sh installs it" >&2
        exit 77
    fi
done

# A claim is a lock on a file of this user's, held by this script, the X
# server and the program until the last of them ends, however it ends.
# A display an X server holds has its lock file or socket in /tmp.
claims=/tmp/tavrin-x-displays-$(id -u)
mkdir -p -m 700 "$claims" 2>/dev/null || true
if [ ! -d "$claims" ] || [ ! -O "$claims" ] || [ -L "$claims" ]; then
    echo "$claims must be a folder of this user's, where runs claim X displays" >&2
    exit 1
fi
display=
for ((n = first; n <= last; n++)); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
        continue
    fi
    exec {claim}>"$claims/$n"
    if flock -n "$claim"; then
        display=$n
        break
    fi
    exec {claim}>&-
done
if [ -z "$display" ]; then
    echo "Every X display from :$first to :$last is taken, by X servers or other test runs." \
         "TAVRIN_X_DISPLAY sets the first of the eight the tests take: set it to a number" \
         "with eight free displays from it up, such as TAVRIN_X_DISPLAY=420." >&2
    exit 2
fi
# xvfb-run stops its X server without waiting for it to go: a run waits
# for it (ten seconds at most), so that its display is free once it ends.
release() {
    rm -f "$TAVRIN_WM_STATUS"
    for ((i = 0; i < 100; i++)); do
        [ -e "/tmp/.X$display-lock" ] || break
        sleep 0.1
    done
}
TAVRIN_WM_STATUS=$(mktemp)
export TAVRIN_WM_STATUS
trap release EXIT
screen=(-s "-screen 0 1366x768x24 -wr")
if [ "$wm" = openbox ]; then
    # By its whole path: openbox starts it from another folder, and where it
    # is not found, nothing ends openbox.
    command=$(printf '%q ' "$(realpath -- "$0")" --started "$PWD" "$@")
    xvfb-run -n "$display" "${screen[@]}" openbox --sm-disable --startup "$command"
else
    xvfb-run -n "$display" "${screen[@]}" "$0" --metacity-started "$@"
fi
status=$(cat "$TAVRIN_WM_STATUS")
if [ -z "$status" ]; then
    echo "the test did not run under $wm" >&2
    exit 1
fi
exit "$status"
