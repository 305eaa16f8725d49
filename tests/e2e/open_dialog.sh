#!/usr/bin/env bash
# The open-file dialog on a real X server: Browse in the manager shows the classic dialog (a
# screenshot is kept: caption, folder glyphs, the selected directory in the highlight colour),
# listing the programs of the launcher's current directory, hidden ones left out; a missing
# name gets the message box and the dialog stays; then a program in a subdirectory is chosen
# with the keyboard alone (Alt+D, type-ahead, Enter, Alt+N, Tab, Down, Enter), Add and Save
# Settings store it in kelvane.ini.
# Usage: open_dialog.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
kelvane=$(realpath "$1")
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/open_dialog
mkdir -p "$artefacts"
start_x 800x600

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
settings="$WINDIR/kelvane.ini"
printf '[Applications]\n' >"$settings"
apps="$E2E_WORK/apps"
mkdir -p "$apps/tools" "$apps/.cache"
touch "$apps/Zeta.exe" "$apps/alpha.exe" "$apps/beta.com" "$apps/readme.txt" "$apps/.hidden.exe" \
    "$apps/tools/tool.exe" "$apps/tools/notes.txt"

(cd "$apps" && exec "$kelvane") >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")

# With no programs in the list the manager opens restored, ready for the first.
manager=$(wait_for 'w > 300')
wait_active "$manager"

# Browse: the open dialog, owned by the manager, in the program's look.
xdotool key alt+b
# The dialog takes the caller's title; the manager's caption has the version after it.
dialog=$(wait_for_window '^Kelvane$')
wait_active "$dialog"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dialog_drawn() {
    screenshot "$artefacts/browse.png"
    convert "$artefacts/browse.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$artefacts/dialog.png"
    has_colour "$artefacts/dialog.png" 000080 && has_colour "$artefacts/dialog.png" FFFF00 &&
        has_colour "$artefacts/dialog.png" C0C0C0
}
wait_until dialog_drawn || true
has_colour "$artefacts/dialog.png" 000080 || fail "no caption or highlight in the dialog"
has_colour "$artefacts/dialog.png" FFFF00 || fail "no folder glyphs in the directory list"
has_colour "$artefacts/dialog.png" C0C0C0 || fail "no button faces in the dialog"

# A name that does not exist: the message box, then the dialog again.
xdotool type --delay 20 "nothere"
xdotool key Return
wait_for_active_named '' "$dialog" "$manager" >/dev/null
screenshot "$artefacts/not_found.png"
xdotool key Return
wait_active "$dialog"
viewable "$dialog" || fail "the dialog closed after a missing name"

# The keyboard alone: the directory list, "t" for tools, Enter opens it; the name field, Tab to
# the file list, Down to its first file, Enter chooses it.
xdotool key alt+d
xdotool type --delay 50 "t"
xdotool key Return
screenshot "$artefacts/tools.png"
xdotool key alt+n Tab Down
xdotool key Return
wait_until not viewable "$dialog" || fail "the dialog stays open after the choice"

# Add makes a button of the chosen program, Save Settings writes it.
wait_active "$manager"
xdotool key alt+a
wait_for 'x == 10 && y == 10 && w == 42 && h == 42' >/dev/null
activate_manager "$manager"
shown=$(kelvane_window_ids)
xdotool key alt+space
wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
xdotool key s
wait_for_file_text "App1=$apps/tools/tool.exe" "$settings"
echo "open dialog: ok"
