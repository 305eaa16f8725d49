#!/usr/bin/env bash
# The launcher at a toolkit scale factor: desktop buttons stand exactly at their saved places in
# screen pixels, are their scale-1 size times the factor, and Save Settings with nothing moved
# writes kelvane.ini back byte for byte.
# Usage: scale_factor.sh SCALE_FACTOR KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
scale=$1
kelvane=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/scale_factor_$scale
mkdir -p "$artefacts"
start_x 1280x800 openbox

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
{
    echo "[Applications]"
    settings_entry 1 Middle 600 300
    settings_entry 2 Odd 101 51
    settings_entry 3 Corner 1200 700
} >"$WINDIR/kelvane.ini"
cp "$WINDIR/kelvane.ini" "$E2E_WORK/saved.ini"

QT_SCALE_FACTOR=$scale "$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)
manager_window=$(wait_for_window '^Kelvane v2.0$')

# A window's place and size on the X server: "x y width height".
native_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
size=$(awk -v s="$scale" 'BEGIN { printf "%d", 42 * s + 0.5 }')
placed_at() { [ "$(native_geometry "$1")" = "$2 $3 $size $size" ]; }
check_button() {
    local id
    id=$(wait_for_window "^$1\$")
    wait_until placed_at "$id" "$2" "$3" ||
        fail "$1 stands at $(native_geometry "$id"), not at ($2, $3) and ${size}x$size"
}
check_button Middle 600 300
check_button Odd 101 51
# Kept wholly on the screen.
check_button Corner $((1200 + size > 1280 ? 1280 - size : 1200)) 700
screenshot "$artefacts/desktop.png"

# Save Settings from the desktop icon's system menu (a click opens it), with nothing moved.
read -r x y w _ <<<"$(native_geometry "$manager_window")"
save_settings_unchanged $((x + w / 2)) $((y + size / 3)) "$artefacts/menu.png"

echo "scale factor $scale: ok"
