#!/usr/bin/env bash
# The desktop's work area under a window manager with a panel: the minimised manager stands in
# the icon row at the bottom of the work area, above the panel, out of the taskbar and on every
# workspace; restored, it is centred on the work area, in the taskbar and on the current
# workspace only; Esc makes it a desktop icon again.
# Usage: work_area.sh WINDOW_MANAGER KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
manager=$1
kelvane=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/work_area_$manager
mkdir -p "$artefacts"
start_x 1024x768 "$manager"

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
cat >"$WINDIR/kelvane.ini" <<EOF
[Applications]
App1=/bin/true
WorkDir1=
Title1=True
ButtonX1=100
ButtonY1=100
IconFile1=
IconIndex1=-1
EOF

wait_until() {
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}
work_area_known() { xprop -root _NET_WORKAREA | grep -q ' = '; }
wait_until work_area_known || fail "$manager publishes no work area"
read -r _ _ work_width work_height <<<"$(xprop -root _NET_WORKAREA | sed 's/.* = //; s/,//g' | cut -d' ' -f1-4)"
[ "$work_height" -lt 768 ] || fail "the panel takes no room: work area ${work_width}x$work_height"

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)
manager_window=$(wait_for_window '^Kelvane v2.0$')

# Prints the manager window's geometry as "x y width height".
geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$manager_window")"
    echo "$X $Y $WIDTH $HEIGHT"
}
minimised() { read -r _ _ w h <<<"$(geometry)"; [ "$w" -lt 200 ] && [ "$h" -lt 100 ]; }
state() { xprop -id "$manager_window" _NET_WM_STATE _NET_WM_DESKTOP; }

wait_until minimised || fail "the manager did not start as a desktop icon: $(geometry)"
sleep 0.5
screenshot "$artefacts/icon.png"
read -r x y w h <<<"$(geometry)"
# The icon and its title end inside the work area, no more than a title's height above its bottom.
[ $((y + h)) -le "$work_height" ] || fail "the desktop icon ($x, $y, ${w}x$h) reaches under the panel (work area ends at $work_height)"
[ $((y + h)) -ge $((work_height - 30)) ] || fail "the desktop icon ($x, $y, ${w}x$h) is not at the bottom of the work area"
state | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the desktop icon is in the taskbar: $(state)"
state | grep -q '_NET_WM_DESKTOP(CARDINAL) = 4294967295' || fail "the desktop icon is not on every workspace: $(state)"

# A double-click on the icon restores the dialog, centred on the work area.
xdotool mousemove $((x + w / 2)) $((y + 16)) click --repeat 2 --delay 80 1
wait_until sh -c "! xprop -id $manager_window _NET_WM_STATE | grep -q SKIP_TASKBAR" ||
    fail "the restored manager is still out of the taskbar: $(state)"
sleep 0.5
screenshot "$artefacts/restored.png"
read -r x y w h <<<"$(geometry)"
[ "$x" -eq $(((work_width - w) / 2)) ] && [ "$y" -eq $(((work_height - h) / 2)) ] ||
    fail "the manager (${w}x$h at $x, $y) is not centred on the ${work_width}x$work_height work area"
state | grep -q '_NET_WM_DESKTOP(CARDINAL) = 0' || fail "the restored manager is not on the current workspace only: $(state)"

xdotool key Escape
wait_until minimised || fail "Esc did not make the manager a desktop icon again"
wait_until sh -c "xprop -id $manager_window _NET_WM_STATE | grep -q SKIP_TASKBAR" ||
    fail "the desktop icon went back to the taskbar: $(state)"

echo "work area under $manager: ok"
