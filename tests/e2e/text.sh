#!/usr/bin/env bash
# Text beyond ASCII on a real X server: a program in a Cyrillic directory is chosen with Browse
# (the launcher's file dialog, opened in that directory), a Greek title is typed with xdotool,
# Add and Save Settings store both in kelvane.ini as UTF-8 byte for byte, the title pop-up shows
# the title, and a double-click on the new button starts the program in its directory.
# Usage: text.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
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

# The launcher's viewable windows, one a line: id x y width height.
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

wait_for_file_text() {
    for _ in $(seq 50); do
        grep -qxF -- "$1" "$2" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$2 has no line $1: $(cat "$2" 2>/dev/null)"
}

# Started in the Cyrillic directory, which Browse opens; with no entries the manager stays open.
(cd "$programs" && exec "$kelvane") >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")
dialog=$(wait_for 'w > 300')
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dialog_x=$X dialog_y=$Y dialog_w=$WIDTH
sleep 0.3

xdotool key alt+b
browse=$(wait_for_window '^Kelvane$')
sleep 0.5
screenshot "$artefacts/browse.png"
xdotool type --delay 30 "calc.exe"
xdotool key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Kelvane$' >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 0.3

# Browse filled in the title from the program's name; the user types a Greek one instead.
xdotool key alt+t
sleep 0.2
for _ in $(seq 12); do xdotool key BackSpace; done
xdotool type --delay 80 "$title"
sleep 0.3
screenshot "$artefacts/typed.png"
xdotool key alt+a
button=$(wait_for 'x == 10 && y == 10 && w == 42 && h == 42')
sleep 0.3

# Save Settings from the system menu, with the manager active.
xdotool mousemove $((dialog_x + dialog_w - 60)) $((dialog_y + 84)) click 1
sleep 0.3
xdotool key alt+space
sleep 0.4
xdotool key s
wait_for_file_text "Title1=$title" "$settings"
cp "$settings" "$artefacts/saved.ini"
grep -qxF "App1=$programs/calc.exe" "$settings" || fail "the program path is not stored as it is: $(cat "$settings")"
grep -qxF "WorkDir1=$programs/" "$settings" || fail "the working directory is not stored as it is: $(cat "$settings")"
iconv -f UTF-8 -t UTF-8 "$settings" >/dev/null || fail "kelvane.ini is not UTF-8"

# The title pop-up while the right button is held.
xdotool mousemove 30 30 mousedown 3
sleep 0.5
screenshot "$artefacts/title_popup.png"
xdotool mouseup 3
sleep 0.2

# A double-click starts the program from the Cyrillic directory, in that directory.
xdotool mousemove 30 30 click --repeat 2 --delay 80 1
wait_for_file_text "$programs" "$started"

# Quit: nothing changed since the save, so only the quit question comes.
xdotool mousemove $((dialog_x + dialog_w - 60)) $((dialog_y + 84)) click 1
sleep 0.3
xdotool key alt+F4
sleep 0.5
xdotool key y
for _ in $(seq 50); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$launcher" 2>/dev/null && fail "the launcher is still running after Close"
wait "$launcher" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the launcher ended with status $status: $(cat "$E2E_WORK/kelvane.log")"
cmp -s "$settings" "$artefacts/saved.ini" || fail "kelvane.ini changed after the save: $(cat "$settings")"
echo "text: ok"
