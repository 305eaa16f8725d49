#!/usr/bin/env bash
# Desktop buttons on a real X server: each button stands at its place showing its icon, a
# double-click starts its program, a left drag moves it with an outline on the screen, and the
# right button shows its title in a pop-up until it is released. Screenshots are kept as
# artefacts in $E2E_ARTEFACTS/desktop_buttons.
# Usage: desktop_buttons.sh BUTTON_HOST ICON_DIRECTORY
source "$(dirname "$0")/x_session.sh"
button_host=$1
icons=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/desktop_buttons
mkdir -p "$artefacts"
start_x 640x480

start_sample_buttons "$button_host" "$icons"

wait_until window_at 42x42 100 100 || fail "no button at (100, 100): $(cat "$E2E_WORK/host.log")"
wait_until window_at 42x42 300 200 || fail "no button at (300, 200)"
icons_drawn() {
    screenshot "$artefacts/buttons.png"
    [ "$(pixel "$artefacts/buttons.png" 112 112)" = FF0000 ] && [ "$(pixel "$artefacts/buttons.png" 310 210)" = 000080 ]
}
wait_until icons_drawn || true
# The chosen icon: ICON_1's red mark at (8, 8) of the client area, inside the 4-pixel frame.
[ "$(pixel "$artefacts/buttons.png" 112 112)" = FF0000 ] || fail "the first button does not show its icon"
# No icon chosen: ICON_2's dark blue screen.
[ "$(pixel "$artefacts/buttons.png" 310 210)" = 000080 ] || fail "the second button does not show ICON_2"

# A double-click starts the program in its working directory.
xdotool mousemove 120 120 click --repeat 2 --delay 80 1
wait_until test -s "$started" || fail "the double-click started nothing"
[ "$(cat "$started")" = "$E2E_WORK" ] || fail "the program ran in $(cat "$started")"
window_at 42x42 100 100 || fail "the double-click moved the button"
# Past the double-click time, so that the next press starts a drag and not a second double-click.
sleep 1

# A left drag: the first move only starts it; the outline follows; the button jumps at the drop.
xdotool mousemove 120 120 mousedown 1
xdotool mousemove 121 120 sleep 0.2 mousemove 135 130 sleep 0.2 mousemove 150 140
wait_until window_at 42x42 129 120 || fail "no outline at (129, 120) during the drag"
screenshot "$artefacts/drag.png"
window_at 42x42 100 100 || fail "the button moved before the drop"
xdotool mouseup 1
wait_until window_at 42x42 129 120 || fail "the button was not dropped at (129, 120)"
window_at 42x42 100 100 && fail "the button is still at its old place"

# The right button shows the title with the pop-up's bottom-right corner at the cursor.
# Prints "width height left top" of the program's viewable windows other than the buttons.
other_windows() {
    xwininfo -root -tree | grep -F '"kelvane"' | grep -vE ' (42x42|1x1)\+' |
        awk '{ split($(NF-1), size, /[x+]/); split($NF, at, /\+/); print size[1], size[2], at[2], at[3] }'
}
popup_shown() { [ -n "$(other_windows)" ]; }
xdotool mousemove 320 220 mousedown 3
wait_until popup_shown || fail "no title pop-up appeared"
read -r width height left top <<<"$(other_windows | head -n 1)"
[ $((left + width)) -eq 320 ] && [ $((top + height)) -eq 220 ] ||
    fail "the pop-up is ${width}x${height} at ($left, $top), not ending at the cursor (320, 220)"
# Inside its border: the window colour with the title in black.
inside="$((width - 2))x$((height - 2))+$((left + 1))+$((top + 1))"
title_drawn() {
    screenshot "$artefacts/title.png"
    [ "$(convert "$artefacts/title.png" -crop "$inside" -format '%[fx:maxima.r] %[fx:minima.r]' info:)" = "1 0" ]
}
wait_until title_drawn || fail "the pop-up does not show the title in black on white"
xdotool mouseup 3
wait_until not popup_shown || fail "the title pop-up stayed after the right button came up"

echo "desktop buttons: ok"
