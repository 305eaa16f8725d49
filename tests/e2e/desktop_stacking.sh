#!/usr/bin/env bash
# Desktop buttons under i3, which they bypass: they stay below the windows it manages. A tiled
# window started before them covers them, and a click on a button that a floating window half
# covers does not lift it over that window, nor does another client raising it.
# Usage: desktop_stacking.sh BUTTON_HOST ICON_DIRECTORY
source "$(dirname "$0")/x_session.sh"
button_host=$1
icons=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/desktop_stacking
mkdir -p "$artefacts"
start_x 800x600 i3

# Whether the screen shows the button's face in a rectangle (WxH+X+Y): its grey or its icon's
# colours, none of which the black and white logo has.
button_shows() {
    local colours
    screenshot "$artefacts/screen.png"
    colours=$(convert "$artefacts/screen.png" -crop "$1" +repage -unique-colors txt:-)
    grep -qiE '#(C0C0C0|808080|FF0000|0000FF|00FF00)' <<<"$colours"
}
logo() { xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1; }
logo_shown() { [ -n "$(logo)" ]; }

# A window that shows the same picture all the time, tiled over the whole workspace.
xlogo >"$E2E_WORK/xlogo.log" 2>&1 &
logo_pid=$!
E2E_PIDS+=("$logo_pid")
wait_until logo_shown || fail "xlogo did not appear"
start_sample_buttons "$button_host" "$icons"
wait_for_window '^Leave Mark$' >/dev/null
button=42x42+100+100
sleep 0.5
! button_shows "$button" || fail "the tiled window does not cover the button"
cp "$artefacts/screen.png" "$artefacts/tiled.png"

# Floated over the button's right half; the left half is on the bare desktop.
i3-msg -q '[class="XLogo"] floating enable, resize set 200 200, move position 121 60'
floated() {
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$(logo)")"
    [ "$X" -le 130 ] && [ "$Y" -le 100 ] && [ "$X" -ge 110 ]
}
wait_until floated || fail "xlogo did not float over the button: $(xdotool getwindowgeometry "$(logo)")"
right_half=12x36+130+103
sleep 0.5
button_shows 20x36+102+103 || fail "the button's left half does not show beside the floating window"
! button_shows "$right_half" || fail "the button stands over the floating window"
cp "$artefacts/screen.png" "$artefacts/floating.png"
xdotool mousemove 106 120 click 1
sleep 0.5
! button_shows "$right_half" || fail "a click lifted the button over the floating window"
cp "$artefacts/screen.png" "$artefacts/clicked.png"
# Raised by another client, it goes back below.
xdotool windowraise "$(xdotool search --onlyvisible --name '^Leave Mark$' | head -n 1)"
sleep 0.5
! button_shows "$right_half" || fail "the button stays raised over the floating window"

# Without the window the button shows where the tiled window covered it.
kill "$logo_pid"
wait_until not logo_shown || fail "xlogo did not go"
wait_until button_shows "$right_half" || fail "the button does not show without the window"
cp "$artefacts/screen.png" "$artefacts/bare.png"
echo "desktop stacking under i3: ok"
