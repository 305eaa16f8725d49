#!/usr/bin/env bash
# The launcher starts on a real X server and runs its loop; its host window is never
# viewable; a second start ends by itself with status 0, says on stderr that Kelvane already runs
# on that display, and leaves the first running. The first is given its display by Qt's own
# -display option, with DISPLAY unset: the second, on DISPLAY, still finds it, as do starts on
# other names of that display (":N.0", "unix:N").
# Usage: launcher_start.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
kelvane=$1
start_x

env -u DISPLAY "$kelvane" -display "$DISPLAY" >"$E2E_WORK/first.log" 2>&1 &
first=$!
E2E_PIDS+=("$first")
sleep 2
kill -0 "$first" 2>/dev/null || fail "the launcher did not keep running: $(cat "$E2E_WORK/first.log")"

# The host is titled "Kelvane"; no window of that exact name may ever be viewable.
if xdotool search --onlyvisible --name '^Kelvane$' >/dev/null 2>&1; then
    fail "the host window is viewable"
fi

"$kelvane" >"$E2E_WORK/second.log" 2>&1 && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
[ "$(cat "$E2E_WORK/second.log")" = "Kelvane already runs on display $DISPLAY" ] ||
    fail "the second start did not say that Kelvane runs: $(cat "$E2E_WORK/second.log")"
kill -0 "$first" 2>/dev/null || fail "the second start ended the first"

# Other names of the same display find it too.
for name in "$DISPLAY.0" "unix$DISPLAY"; do
    DISPLAY=$name "$kelvane" >"$E2E_WORK/other-name.log" 2>&1 && status=0 || status=$?
    [ "$status" -eq 0 ] && [ "$(cat "$E2E_WORK/other-name.log")" = "Kelvane already runs on display $name" ] ||
        fail "a start on $name did not find the first: status $status, $(cat "$E2E_WORK/other-name.log")"
done
echo "launcher start: ok"
