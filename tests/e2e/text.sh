#!/usr/bin/env bash
# Text beyond ASCII on a real X server: a program in a Cyrillic directory is chosen with Browse
# (the launcher's file dialog, opened in that directory), a Greek title is typed with xdotool,
# Add and Save Settings store both in kelvane.ini as UTF-8 byte for byte, the title pop-up shows
# the title, and a double-click on the new button starts the program in its directory.
# Usage: text.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
kelvane=$1
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/text
mkdir -p "$artefacts"
start_x

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
settings="$WINDIR/kelvane.ini"

programs="$E2E_WORK/Программы"
mkdir -p "$programs"
started="$E2E_WORK/started"
printf '#!/bin/sh\npwd >"%s"\n' "$started" >"$programs/calc.exe"
chmod +x "$programs/calc.exe"
title="Ωμέγα Δοκιμή"
map_letters "$title"

# Started in the Cyrillic directory, which Browse opens; with no entries the manager stays open.
(cd "$programs" && exec "$kelvane") >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")
dialog=$(wait_for 'w > 300')
wait_active "$dialog"

xdotool key alt+b
browse=$(wait_for_window '^Kelvane$')
wait_active "$browse"
screenshot "$artefacts/browse.png"
xdotool type --delay 30 "calc.exe"
xdotool key Return
wait_until not viewable "$browse" || fail "the file dialog stayed open"
wait_active "$dialog"

# Browse filled in the title from the program's name; the user types a Greek one instead.
fill_field t "$title"
screenshot "$artefacts/typed.png"
xdotool key alt+a
wait_for 'x == 10 && y == 10 && w == 42 && h == 42' >/dev/null

# Save Settings from the system menu, with the manager active.
activate_manager "$dialog"
shown=$(kelvane_window_ids)
xdotool key alt+space
wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
xdotool key s
wait_for_file_text "Title1=$title" "$settings"
cp "$settings" "$artefacts/saved.ini"
grep -qxF "App1=$programs/calc.exe" "$settings" || fail "the program path is not stored as it is: $(cat "$settings")"
grep -qxF "WorkDir1=$programs/" "$settings" || fail "the working directory is not stored as it is: $(cat "$settings")"
iconv -f UTF-8 -t UTF-8 "$settings" >/dev/null || fail "kelvane.ini is not UTF-8"

# The title pop-up while the right button is held.
shown=$(kelvane_window_ids)
xdotool mousemove 30 30 mousedown 3
popup=$(wait_for_new_window kelvane_window_ids $shown) || fail "no title pop-up"
screenshot "$artefacts/title_popup.png"
xdotool mouseup 3
wait_until not viewable "$popup" || fail "the title pop-up stayed"

# A double-click starts the program from the Cyrillic directory, in that directory.
xdotool mousemove 30 30 click --repeat 2 --delay 80 1
wait_for_file_text "$programs" "$started"

# Quit: nothing changed since the save, so only the quit question comes.
activate_manager "$dialog"
xdotool key alt+F4
wait_for_active_named '^Kelvane$' >/dev/null
xdotool key y
wait_until process_ended "$launcher" || fail "the launcher is still running after Close"
wait "$launcher" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the launcher ended with status $status: $(cat "$E2E_WORK/kelvane.log")"
cmp -s "$settings" "$artefacts/saved.ini" || fail "kelvane.ini changed after the save: $(cat "$settings")"
echo "text: ok"
