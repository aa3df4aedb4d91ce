#!/usr/bin/env bash
# Builds the program, and only the program (scripts/test.sh builds the
# tests), and starts it. Without a display it runs under Xvfb, where nobody
# can see it, and says how to see it instead. JOBS sets how many compiler
# jobs run at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tavrin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'TEXT'
No display: TAVRIN now runs on an invisible screen (Xvfb), where nobody can
see it; Ctrl+C stops it. To see it, run scripts/run.sh on a desktop or over
"ssh -X", or start it as
    QT_QPA_PLATFORM=vnc:size=1366x768 scripts/run.sh
and point a VNC viewer at port 5900 of this machine (it asks for no
password: use it only on a network you trust).
TEXT
    exec xvfb-run -a -s "-screen 0 1366x768x24" build/src/tavrin "$@"
fi
exec build/src/tavrin "$@"
