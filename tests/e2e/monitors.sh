#!/usr/bin/env bash
# Two monitors on one screen (xrandr --setmonitor): buttons saved on the right one keep their
# arrangement on the left one while it is gone, without overlapping, come back to their saved
# places when it returns, and a save meanwhile writes the saved places.
# Usage: monitors.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
kelvane=$1
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/monitors
mkdir -p "$artefacts"
start_x 2560x800 openbox
xrandr --setmonitor left 1280/338x800/211+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x800/211+1280+0 none >/dev/null

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
{
    echo "[Applications]"
    settings_entry 1 First 1500 300
    settings_entry 2 Second 1700 300
    settings_entry 3 Left 200 100
} >"$WINDIR/kelvane.ini"
cp "$WINDIR/kelvane.ini" "$E2E_WORK/saved.ini"

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)
manager_window=$(wait_for_window '^Kelvane v2.0$')
first=$(wait_for_window '^First$')
second=$(wait_for_window '^Second$')
left_button=$(wait_for_window '^Left$')

position() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'; }
at() { [ "$(position "$1")" = "$2 $3" ]; }
expect_at() { wait_until at "$1" "$2" "$3" || fail "$4: the button stands at $(position "$1"), not at ($2, $3)"; }

expect_at "$first" 1500 300 "on two monitors"
expect_at "$second" 1700 300 "on two monitors"

xrandr --delmonitor right >/dev/null
# Folded onto the left monitor by its width: apart as they were.
expect_at "$first" 220 300 "without the right monitor"
expect_at "$second" 420 300 "without the right monitor"
expect_at "$left_button" 200 100 "without the right monitor"
screenshot "$artefacts/one_monitor.png"

# Save Settings from the desktop icon's system menu: the saved places, not the pushed ones.
read -r x y <<<"$(position "$manager_window")"
width=$(xwininfo -id "$manager_window" | awk '/Width:/ { print $NF }')
save_settings_unchanged $((x + width / 2)) $((y + 16))

xrandr --setmonitor right 1280/338x800/211+1280+0 none >/dev/null
expect_at "$first" 1500 300 "with the right monitor back"
expect_at "$second" 1700 300 "with the right monitor back"
expect_at "$left_button" 200 100 "with the right monitor back"

echo "monitors: ok"
