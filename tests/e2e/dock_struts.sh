#!/usr/bin/env bash
# A window manager that publishes no work area (i3 with its i3bar): the work area is what the
# bar's strut leaves, so the minimised manager's icon row and a button saved under the bar stand
# clear of it, and the saved place survives a save.
# Usage: dock_struts.sh WINDOW_MANAGER KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
manager=$1
kelvane=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/dock_struts_$manager
mkdir -p "$artefacts"
start_x 1024x768 "$manager"

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
cat >"$WINDIR/kelvane.ini" <<EOF2
[Applications]
App1=/bin/true
WorkDir1=
Title1=Under the bar
ButtonX1=300
ButtonY1=750
IconFile1=
IconIndex1=-1
EOF2
cp "$WINDIR/kelvane.ini" "$E2E_WORK/saved.ini"

# The bar's dock window and the room its strut reserves along the bottom.
bar_window() { xdotool search --onlyvisible --class i3bar 2>/dev/null | head -n 1; }
bar_strut() { xprop -id "$(bar_window)" _NET_WM_STRUT_PARTIAL 2>/dev/null | grep -q ' = '; }
wait_until bar_strut || fail "no bar with a strut appeared"
if xprop -root _NET_WORKAREA | grep -q ' = '; then
    fail "$manager publishes a work area: this test is for one that does not"
fi
read -r _ _ _ bottom _ <<<"$(xprop -id "$(bar_window)" _NET_WM_STRUT_PARTIAL | sed 's/.* = //; s/,//g')"
[ "$bottom" -gt 0 ] || fail "the bar reserves no room at the bottom: $(xprop -id "$(bar_window)" _NET_WM_STRUT_PARTIAL)"
work_bottom=$((768 - bottom))

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)
manager_window=$(wait_for_window '^Kelvane v2.0$')
button=$(wait_for_window '^Under the bar$')

geometry() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
ends_above_bar() { read -r _ y _ h <<<"$(geometry "$1")"; [ $((y + h)) -le "$work_bottom" ]; }
wait_until ends_above_bar "$manager_window" || true
screenshot "$artefacts/desktop.png"
ends_above_bar "$manager_window" ||
    fail "the desktop icon ($(geometry "$manager_window")) reaches under the bar (work area ends at $work_bottom)"
read -r x y w h <<<"$(geometry "$button")"
[ "$x" -eq 300 ] && [ $((y + h)) -eq "$work_bottom" ] ||
    fail "the button saved at (300, 750) stands at ($x, $y, ${w}x$h), not just above the bar at $work_bottom"

# Save Settings from the desktop icon's system menu (a click opens it): the saved place stays,
# byte for byte.
read -r x y w _ <<<"$(geometry "$manager_window")"
save_settings_unchanged $((x + w / 2)) $((y + 16))

echo "dock struts under $manager: ok"
