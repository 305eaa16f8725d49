#!/usr/bin/env bash
# The programs' dialogs on a real X server: dlgview shows each from its resource script, a
# screenshot of the screen is kept as a test artefact and must show the classic look (the
# active caption's dark blue, the push buttons' light grey, black text on white), and Esc
# closes the dialog, which ends dlgview.
# Usage: dialog_screenshot.sh DLGVIEW_BINARY LAUNCHER_SCRIPT INSTALLER_SCRIPT COMMON_DIALOGS_SCRIPT
source "$(dirname "$0")/x_session.sh"
dlgview=$1
launcher_script=$2
installer_script=$3
common_dialogs_script=$4
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/dialog_screenshot
mkdir -p "$artefacts"
start_x 800x600

# Waits until the process has a viewable window.
wait_for_process_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

show() {
    local script=$1 name=$2 shot="$artefacts/$2.png"
    "$dlgview" "$script" "$name" >"$E2E_WORK/$name.log" 2>&1 &
    local viewer=$!
    E2E_PIDS+=("$viewer")
    wait_for_process_window "$viewer" || fail "$name: no window appeared: $(cat "$E2E_WORK/$name.log")"
    drawn() {
        screenshot "$shot"
        [ "$(convert "$shot" -format %k info:)" -ge 8 ] && has_colour "$shot" 000080 && has_colour "$shot" C0C0C0 &&
            has_colour "$shot" FFFFFF && has_colour "$shot" 000000
    }
    wait_until drawn || true
    [ "$(convert "$shot" -format %k info:)" -ge 8 ] || fail "$name: the screenshot is blank"
    has_colour "$shot" 000080 || fail "$name: no active caption in the screenshot"
    has_colour "$shot" C0C0C0 || fail "$name: no push button face in the screenshot"
    has_colour "$shot" FFFFFF || fail "$name: no dialog background in the screenshot"
    has_colour "$shot" 000000 || fail "$name: no black frame or text in the screenshot"
    wait_active "$(xdotool search --onlyvisible --pid "$viewer" | head -n 1)"
    xdotool key --clearmodifiers Escape
    wait_until process_ended "$viewer" || fail "$name: Esc did not close the dialog"
    wait "$viewer" || fail "$name: dlgview ended with status $?"
    echo "$name: ok ($shot)"
}

show "$launcher_script" DIALOG_1
show "$launcher_script" DIALOG_2
show "$installer_script" SETUP
show "$common_dialogs_script" FILEOPENORD
