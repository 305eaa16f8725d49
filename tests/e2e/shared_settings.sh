#!/usr/bin/env bash
# Two launchers of one user on two X displays share one kelvane.ini: B adds a program and saves;
# A then adds its own and saves: A asks before replacing B's file, No keeps B's entry, and only
# Yes to a later save puts A's list in the file.
# Usage: shared_settings.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
kelvane=$1
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/shared_settings
mkdir -p "$artefacts"
start_x
display_a=$DISPLAY
rm -f "$E2E_WORK/display"
start_x
display_b=$DISPLAY

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
settings="$WINDIR/kelvane.ini"
cat >"$settings" <<INI
[Applications]
App1=/bin/true
WorkDir1=
Title1=True
ButtonX1=100
ButtonY1=100
IconFile1=/bin/true
IconIndex1=0
INI

desktop_icon='y > 380 && h < 100'
# Starts the launcher on this display and restores its manager; prints the manager's window id.
start_launcher() {
    "$kelvane" >"$E2E_WORK/kelvane-$1.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 'x == 100 && y == 100 && w == 42 && h == 42' >/dev/null
    local icon X Y WIDTH
    icon=$(wait_for "$desktop_icon")
    eval "$(xdotool getwindowgeometry --shell "$icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 16)) click --repeat 2 --delay 80 1
    wait_for 'w > 300'
}

# Adds the command line through the manager's fields, then Save Settings from its system menu.
add_and_save() {
    local dialog=$1 shown
    activate_manager "$dialog"
    fill_field p "$2"
    xdotool key alt+a
    activate_manager "$dialog"
    shown=$(kelvane_window_ids)
    xdotool key alt+space
    wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
    xdotool key s
}

export DISPLAY=$display_a
dialog_a=$(start_launcher a)
export DISPLAY=$display_b
dialog_b=$(start_launcher b)

# B saves first: nobody changed the file since B read it, so B asks nothing.
add_and_save "$dialog_b" "/usr/bin/printf fromB"
wait_for_file_text "App2=/usr/bin/printf fromB" "$settings"

# A saves a list without B's entry: it asks, and No keeps B's file.
export DISPLAY=$display_a
add_and_save "$dialog_a" "/usr/bin/printf fromA"
question=$(wait_for_active_named '^Kelvane$' "$dialog_a")
screenshot "$artefacts/question.png"
xdotool key n
wait_active "$dialog_a"
grep -qxF "App2=/usr/bin/printf fromB" "$settings" || fail "No replaced B's file: $(cat "$settings")"
grep -q "fromA" "$settings" && fail "No wrote A's entry: $(cat "$settings")"

# Save Settings again asks again; Yes replaces the file with A's list.
activate_manager "$dialog_a"
shown=$(kelvane_window_ids)
xdotool key alt+space
wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
xdotool key s
wait_for_active_named '^Kelvane$' "$dialog_a" "$question" >/dev/null
xdotool key y
wait_for_file_text "App2=/usr/bin/printf fromA" "$settings"
cp "$settings" "$artefacts/final.ini"
echo "shared_settings: ok"
