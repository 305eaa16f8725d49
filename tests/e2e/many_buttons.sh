#!/usr/bin/env bash
# A list of more buttons than the launcher shows between two passes through the X events at
# start-up: every button stands at its saved place at 42x42 and carries the desktop-object hints
# (a utility window out of taskbars and pagers, on every workspace), those shown before, across
# and after each pass alike.
# Usage: many_buttons.sh KELVANE_BINARY ICON_FILE
source "$(dirname "$0")/x_session.sh"
kelvane=$1
icon=$2
count=450
start_x 1280x960 openbox

# Rows of 25 buttons, 48 pixels apart.
place_of() { echo "$(($1 % 25 * 48 + 10)) $(($1 / 25 * 48 + 10))"; }
export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
{
    echo "[Applications]"
    for ((i = 0; i < count; i++)); do
        read -r x y < <(place_of "$i")
        n=$((i + 1))
        printf 'App%d=/bin/true\nWorkDir%d=/tmp\nTitle%d=Button %d\nIconFile%d=%s\nIconIndex%d=0\nButtonX%d=%d\nButtonY%d=%d\n' \
            "$n" "$n" "$n" "$n" "$n" "$icon" "$n" "$n" "$x" "$n" "$y"
    done
} >"$WINDIR/kelvane.ini"
"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)

buttons() { xdotool search --onlyvisible --name '^Button [0-9]+$' 2>/dev/null || true; }
all_shown() { [ "$(buttons | wc -l)" -eq "$count" ]; }
WAIT_TENTHS=600 wait_until all_shown || fail "$(buttons | wc -l) of $count buttons shown: $(cat "$E2E_WORK/kelvane.log")"

# The manager rewrites the states of the windows it manages as it takes them on: each button is
# looked at until its hints stand or a while has passed.
hints_of() {
    hints=$(xprop -id "$1" _NET_WM_WINDOW_TYPE _NET_WM_STATE _NET_WM_DESKTOP)
    grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY$' <<<"$hints" &&
        grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$hints" && grep -q '_NET_WM_STATE_SKIP_PAGER' <<<"$hints" &&
        grep -qE '_NET_WM_DESKTOP\(CARDINAL\) = 4294967295|_NET_WM_STATE_STICKY' <<<"$hints"
}
for id in $(buttons); do
    name=$(xdotool getwindowname "$id")
    read -r x y < <(place_of $((${name#Button } - 1)))
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = 42 ] && [ "$HEIGHT" = 42 ] && [ "$X" = "$x" ] && [ "$Y" = "$y" ] ||
        fail "$name is ${WIDTH}x$HEIGHT at ($X, $Y), not 42x42 at ($x, $y)"
    WAIT_TENTHS=20 wait_until hints_of "$id" || fail "$name without the hints of a desktop object: $hints"
done
echo "many buttons: ok"
