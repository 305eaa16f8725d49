#!/usr/bin/env bash
# The manager dialog on a real X server: a prepared kelvane.ini shows its buttons at their places
# and the manager as a desktop icon; F2 on a focused button gives the minimised manager the
# focus; a double-click restores it; a program is added through the dialog; Save Settings in the
# system menu writes kelvane.ini; Close (Alt+F4) asks to quit and to save the later change, and
# the launcher ends with status 0, the file rewritten with all four entries.
# Usage: manager.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
kelvane=$1
fixtures=$(cd "$(dirname "$0")/../fixtures/icons" && pwd)
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/manager
mkdir -p "$artefacts"
start_x

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
settings="$WINDIR/kelvane.ini"
# Keys in the order a save writes them, so that the stored entries read back unchanged.
cat >"$settings" <<EOF
[Applications]
App1=/bin/sleep 1
WorkDir1=/tmp
Title1=Sleeper
ButtonX1=100
ButtonY1=100
IconFile1=$fixtures/icons64.dll
IconIndex1=2
App2=/bin/true
WorkDir2=
Title2=True
ButtonX2=200
ButtonY2=100
IconFile2=$fixtures/icons32.exe
IconIndex2=0
EOF
cp "$settings" "$E2E_WORK/prepared.ini"

# The launcher's viewable windows, one a line: id x y width height.
kelvane_windows() {
    local id
    for id in $(xdotool search --onlyvisible --class kelvane 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $X $Y $WIDTH $HEIGHT"
    done
}

# Prints the first viewable launcher window that matches an awk condition on x, y, w and h.
find_window() {
    kelvane_windows | awk "{ x = \$2; y = \$3; w = \$4; h = \$5 } $1 { print \$1; exit }"
}

# Waits until find_window finds a window for the condition; prints its id.
wait_for() {
    local id
    for _ in $(seq 100); do
        id=$(find_window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no launcher window with $1: $(kelvane_windows | tr '\n' ';')"
}

# Waits until no window matches the condition.
wait_for_none() {
    for _ in $(seq 100); do
        [ -z "$(find_window "$1")" ] && return 0
        sleep 0.1
    done
    fail "a launcher window with $1 stays: $(kelvane_windows | tr '\n' ';')"
}

# The colour of one screen pixel in a screenshot, as RRGGBB.
pixel() {
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}

wait_for_file_text() {
    for _ in $(seq 50); do
        grep -qxF "$1" "$settings" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "kelvane.ini has no line $1: $(cat "$settings")"
}

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")

# The two buttons stand where the file puts them, 42 x 42, drawing their icons inside their
# 4-pixel frames; the manager sits minimised at the bottom of the screen.
wait_for 'x == 100 && y == 100 && w == 42 && h == 42' >/dev/null
wait_for 'x == 200 && y == 100 && w == 42 && h == 42' >/dev/null
desktop_icon='y > 380 && h < 100'
wait_for "$desktop_icon" >/dev/null
[ -z "$(find_window 'w > 300')" ] || fail "the manager did not start minimised"
sleep 0.5
screenshot "$artefacts/start.png"
# Icon 2 of the library is a colour grid starting dark blue; the program's first icon starts lime.
[ "$(pixel "$artefacts/start.png" 104 104)" = 000080 ] || fail "button 1 does not show its icon"
[ "$(pixel "$artefacts/start.png" 124 114)" = A05080 ] || fail "button 1's icon is not in place"
[ "$(pixel "$artefacts/start.png" 204 104)" = 00FF00 ] || fail "button 2 does not show its icon"

# F2 on a focused button gives the minimised manager the focus and leaves it minimised.
xdotool mousemove 120 120 click 1
sleep 0.3
xdotool key F2
sleep 0.5
[ -z "$(find_window 'w > 300')" ] || fail "F2 restored the minimised manager"
screenshot "$artefacts/f2.png"

# A double-click on the desktop icon restores the manager, centred on the screen.
icon=$(find_window "$desktop_icon")
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 16)) click --repeat 2 --delay 80 1
dialog=$(wait_for 'w > 300')
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dialog_x=$X dialog_y=$Y dialog_w=$WIDTH
[ $((dialog_x + dialog_w / 2)) -ge 316 ] && [ $((dialog_x + dialog_w / 2)) -le 324 ] \
    || fail "the restored manager is not centred: x $dialog_x, width $dialog_w"
screenshot "$artefacts/restored.png"

# Alt+P goes to the program field; Add makes the button at (10, 10).
add_program() {
    xdotool key alt+p
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    sleep 0.2
    xdotool key alt+a
    wait_for 'x == 10 && y == 10 && w == 42 && h == 42' >/dev/null
    sleep 0.3
}
# A click on a blank spot of the manager (right of Browse) makes it the active window.
activate_manager() {
    xdotool mousemove $((dialog_x + dialog_w - 60)) $((dialog_y + 84)) click 1
    sleep 0.3
}

add_program "/usr/bin/printf first"
screenshot "$artefacts/added.png"

# Save Settings from the system menu.
activate_manager
xdotool key alt+space
sleep 0.4
screenshot "$artefacts/system_menu.png"
xdotool key s
wait_for_file_text "App3=/usr/bin/printf first"
cp "$settings" "$artefacts/saved.ini"
grep -q '^App4=' "$settings" && fail "the save wrote an entry not yet added"

# A change after the save, then Close: the quit question, then the save question.
activate_manager
add_program "/usr/bin/printf second"
activate_manager
xdotool key alt+F4
sleep 0.5
screenshot "$artefacts/quit_question.png"
xdotool key y
sleep 0.5
screenshot "$artefacts/save_question.png"
xdotool key y

for _ in $(seq 50); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$launcher" 2>/dev/null && fail "the launcher is still running after Close"
wait "$launcher" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the launcher ended with status $status: $(cat "$E2E_WORK/kelvane.log")"

[ "$(head -n 15 "$settings")" = "$(cat "$E2E_WORK/prepared.ini")" ] || fail "the stored entries changed: $(cat "$settings")"
for entry in "3 first" "4 second"; do
    set -- $entry
    grep -qxF "App$1=/usr/bin/printf $2" "$settings" || fail "entry $1 is missing: $(cat "$settings")"
    grep -qxF "ButtonX$1=10" "$settings" && grep -qxF "ButtonY$1=10" "$settings" \
        || fail "entry $1 is not at (10, 10): $(cat "$settings")"
done
cp "$settings" "$artefacts/final.ini"
echo "manager: ok"
