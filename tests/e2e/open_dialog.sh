#!/usr/bin/env bash
# The open-file dialog on a real X server: Browse in the manager shows the classic dialog (a
# screenshot is kept: caption, folder glyphs, the selected directory in the highlight colour),
# listing the programs of the launcher's current directory, hidden ones left out; a missing
# name gets the message box and the dialog stays; then a program in a subdirectory is chosen
# with the keyboard alone (Alt+D, type-ahead, Enter, Alt+N, Tab, Down, Enter), Add and Save
# Settings store it in kelvane.ini.
# Usage: open_dialog.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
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

# The launcher's viewable windows, one a line: id x y width height name.
kelvane_windows() {
    local id
    for id in $(xdotool search --onlyvisible --class kelvane 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "$id $X $Y $WIDTH $HEIGHT"
    done
}

find_window() {
    kelvane_windows | awk "{ x = \$2; y = \$3; w = \$4; h = \$5 } $1 { print \$1; exit }"
}

wait_for() {
    local id
    for _ in $(seq 100); do
        id=$(find_window "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no launcher window with $1: $(kelvane_windows | tr '\n' ';')"
}

has_colour() {
    local colours
    colours=$(convert "$1" -unique-colors txt:-)
    grep -qi "#$2" <<<"$colours"
}

(cd "$apps" && exec "$kelvane") >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")

# With no programs in the list the manager opens restored, ready for the first.
manager=$(wait_for 'w > 300')
sleep 0.5

# Browse: the open dialog, owned by the manager, in the program's look.
xdotool key alt+b
# The dialog takes the caller's title; the manager's caption has the version after it.
dialog=$(wait_for_window '^Kelvane$')
sleep 1
screenshot "$artefacts/browse.png"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
convert "$artefacts/browse.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$artefacts/dialog.png"
has_colour "$artefacts/dialog.png" 000080 || fail "no caption or highlight in the dialog"
has_colour "$artefacts/dialog.png" FFFF00 || fail "no folder glyphs in the directory list"
has_colour "$artefacts/dialog.png" C0C0C0 || fail "no button faces in the dialog"

# A name that does not exist: the message box, then the dialog again.
xdotool type --delay 20 "nothere"
xdotool key Return
sleep 0.7
screenshot "$artefacts/not_found.png"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Kelvane$' >/dev/null || fail "the dialog closed after a missing name"

# The keyboard alone: the directory list, "t" for tools, Enter opens it; the name field, Tab to
# the file list, Down to its first file, Enter chooses it.
xdotool key alt+d
sleep 0.2
xdotool type --delay 50 "t"
xdotool key Return
sleep 0.5
screenshot "$artefacts/tools.png"
xdotool key alt+n Tab Down
sleep 0.3
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Kelvane$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Kelvane$' >/dev/null && fail "the dialog stays open after the choice"

# Add makes a button of the chosen program, Save Settings writes it.
sleep 0.3
xdotool key alt+a
wait_for 'x == 10 && y == 10 && w == 42 && h == 42' >/dev/null
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$manager")"
xdotool mousemove $((X + WIDTH - 60)) $((Y + 84)) click 1
sleep 0.3
xdotool key alt+space
sleep 0.4
xdotool key s
for _ in $(seq 50); do
    grep -qxF "App1=$apps/tools/tool.exe" "$settings" && break
    sleep 0.1
done
grep -qxF "App1=$apps/tools/tool.exe" "$settings" || fail "the chosen program was not stored: $(cat "$settings")"
echo "open dialog: ok"
