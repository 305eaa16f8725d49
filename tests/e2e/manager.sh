#!/usr/bin/env bash
# The manager dialog on a real X server: a prepared kelvane.ini shows its buttons at their places
# and the manager as a desktop icon; F2 on a focused button gives the minimised manager the
# focus; a double-click restores it; a program is added through the dialog; Save Settings in the
# system menu writes kelvane.ini; Close (Alt+F4) asks to quit and to save the later change, and
# the launcher ends with status 0, the file rewritten with all four entries.
# Usage: manager.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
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
# Icon 2 of the library is a colour grid starting dark blue; the program's first icon starts lime.
icons_drawn() {
    screenshot "$artefacts/start.png"
    [ "$(pixel "$artefacts/start.png" 104 104)" = 000080 ] && [ "$(pixel "$artefacts/start.png" 124 114)" = A05080 ] &&
        [ "$(pixel "$artefacts/start.png" 204 104)" = 00FF00 ]
}
wait_until icons_drawn || true
[ "$(pixel "$artefacts/start.png" 104 104)" = 000080 ] || fail "button 1 does not show its icon"
[ "$(pixel "$artefacts/start.png" 124 114)" = A05080 ] || fail "button 1's icon is not in place"
[ "$(pixel "$artefacts/start.png" 204 104)" = 00FF00 ] || fail "button 2 does not show its icon"

# F2 on a focused button gives the minimised manager the focus and leaves it minimised.
icon=$(find_window "$desktop_icon")
xdotool mousemove 120 120 click 1
wait_active "$(find_window 'x == 100 && y == 100 && w == 42 && h == 42')"
xdotool key F2
wait_active "$icon"
[ -z "$(find_window 'w > 300')" ] || fail "F2 restored the minimised manager"
screenshot "$artefacts/f2.png"

# A double-click on the desktop icon restores the manager, centred on the screen.
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 16)) click --repeat 2 --delay 80 1
dialog=$(wait_for 'w > 300')
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dialog_x=$X dialog_w=$WIDTH
[ $((dialog_x + dialog_w / 2)) -ge 316 ] && [ $((dialog_x + dialog_w / 2)) -le 324 ] \
    || fail "the restored manager is not centred: x $dialog_x, width $dialog_w"
wait_active "$dialog"
screenshot "$artefacts/restored.png"

# Alt+P goes to the program field; Add makes one more button at (10, 10).
buttons_at_origin() { kelvane_windows | awk '$2 == 10 && $3 == 10 && $4 == 42 && $5 == 42' | wc -l; }
add_program() {
    local before
    before=$(buttons_at_origin)
    fill_field p "$1"
    xdotool key alt+a
    wait_until test "$(buttons_at_origin)" -gt "$before" || fail "no button for $1 at (10, 10)"
}

add_program "/usr/bin/printf first"
screenshot "$artefacts/added.png"

# Save Settings from the system menu.
activate_manager "$dialog"
shown=$(kelvane_window_ids)
xdotool key alt+space
wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
screenshot "$artefacts/system_menu.png"
xdotool key s
wait_for_file_text "App3=/usr/bin/printf first" "$settings"
cp "$settings" "$artefacts/saved.ini"
grep -q '^App4=' "$settings" && fail "the save wrote an entry not yet added"

# A change after the save, then Close: the quit question, then the save question.
activate_manager "$dialog"
add_program "/usr/bin/printf second"
activate_manager "$dialog"
xdotool key alt+F4
quit_question=$(wait_for_active_named '^Kelvane$')
screenshot "$artefacts/quit_question.png"
xdotool key y
wait_for_active_named '^Kelvane$' "$quit_question" >/dev/null
screenshot "$artefacts/save_question.png"
xdotool key y

wait_until process_ended "$launcher" || fail "the launcher is still running after Close"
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
