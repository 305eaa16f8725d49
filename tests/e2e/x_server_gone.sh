#!/usr/bin/env bash
# The launcher ends by itself, without a crash, when its X server goes away: with its buttons, the
# manager and their toolkit windows still there.
# Usage: x_server_gone.sh KELVANE_BINARY ICON_FILE
source "$(dirname "$0")/x_session.sh"
kelvane=$1
start_x 800x600 openbox
x_server=${E2E_PIDS[0]}

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
printf '[Applications]\nApp1=/bin/true\nWorkDir1=/tmp\nTitle1=Button 1\nIconFile1=%s\nIconIndex1=0\nButtonX1=10\nButtonY1=10\n' \
    "$2" >"$WINDIR/kelvane.ini"
"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")
shown() { xdotool search --onlyvisible --name '^Button 1$' >/dev/null 2>&1; }
wait_until shown || fail "the button was not shown: $(cat "$E2E_WORK/kelvane.log")"

kill "$x_server"
WAIT_TENTHS=100 wait_until process_ended "$launcher" || fail "the launcher kept running without its X server"
status=0
wait "$launcher" || status=$?
((status < 128)) || fail "the launcher ended by signal $((status - 128)) when its X server went: $(cat "$E2E_WORK/kelvane.log")"
echo "X server gone: ok"
