# shellcheck shell=bash
# Sourced after x_session.sh by the tests that drive the launcher: its windows found by their
# geometry, the active window, and lines in the files it writes.

# The launcher's viewable windows, one a line: id x y width height.
kelvane_windows() {
    local id X Y WIDTH HEIGHT
    for id in $(kelvane_window_ids); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        echo "$id $X $Y $WIDTH $HEIGHT"
    done
}

# The ids of the launcher's viewable windows, one a line.
kelvane_window_ids() { xdotool search --onlyvisible --class kelvane 2>/dev/null || true; }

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

# Waits until the active window is named like the pattern and is none of the given ones (a
# question that follows another); prints its id.
wait_for_active_named() {
    local pattern=$1 known=" ${*:2} " id
    for _ in $(seq 100); do
        id=$(xdotool getactivewindow 2>/dev/null) || id=""
        if [ -n "$id" ] && [[ $known != *" $id "* ]] && xdotool getwindowname "$id" 2>/dev/null | grep -qE "$pattern"; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no active window named $pattern: $(xdotool getactivewindow 2>/dev/null)"
}

# A click on a blank spot of the manager dialog (right of Browse) makes it the active window.
activate_manager() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH - 60)) $((Y + 84)) click 1
    wait_active "$1"
}

# The clipboard's text, and whether it is this text.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

# Whether the manager's field that Alt and the letter go to holds this text (copied to the
# clipboard to be read).
field_holds() {
    xdotool key "alt+$1" ctrl+a ctrl+c
    WAIT_TENTHS=20 wait_until clipboard_is "$2"
}

# Types the text over what the field that Alt and the letter go to holds, until it holds the text:
# xdotool types a letter missing from the keyboard map by remapping a spare key, and a busy
# program can read that key after the next remap.
fill_field() {
    for _ in 1 2 3 4 5; do
        xdotool key "alt+$1" ctrl+a
        xdotool type --delay 30 "$2"
        field_holds "$1" "$2" && return 0
    done
    fail "the field of Alt+$1 holds $(clipboard), not $2"
}

# Waits until a line of the file is exactly the text.
wait_for_file_text() {
    wait_until grep -qxF -- "$1" "$2" 2>/dev/null || fail "$2 has no line $1: $(cat "$2" 2>/dev/null)"
}

# The lines of entry N of kelvane.ini: settings_entry N TITLE X Y, a button for /bin/true with no
# icon file of its own, at (X, Y).
settings_entry() {
    printf 'App%s=/bin/true\nWorkDir%s=\nTitle%s=%s\nButtonX%s=%s\nButtonY%s=%s\nIconFile%s=\nIconIndex%s=-1\n' \
        "$1" "$1" "$1" "$2" "$1" "$3" "$1" "$4" "$1" "$1"
}

# Whether the file's modification time is no longer this one (stat's %y).
modified_since() { [ "$(stat -c %y "$1")" != "$2" ]; }

# Save Settings from the system menu that a click at (X, Y) on the manager's desktop icon opens,
# with nothing moved: waits for the new kelvane.ini and fails unless it is byte for byte the
# copy at $E2E_WORK/saved.ini. A screenshot of the open menu goes to MENU_SHOT when given.
save_settings_unchanged() {
    local x=$1 y=$2 menu_shot=${3:-} before shown
    before=$(stat -c %y "$WINDIR/kelvane.ini")
    sleep 1.1 # a later modification time, even where the file system counts whole seconds
    shown=$(kelvane_window_ids)
    xdotool mousemove "$x" "$y" click 1
    wait_for_new_window kelvane_window_ids $shown >/dev/null || fail "no system menu"
    [ -z "$menu_shot" ] || screenshot "$menu_shot"
    xdotool key s
    wait_until modified_since "$WINDIR/kelvane.ini" "$before" || fail "Save Settings did not write kelvane.ini"
    cmp -s "$WINDIR/kelvane.ini" "$E2E_WORK/saved.ini" ||
        fail "kelvane.ini changed: $(diff "$E2E_WORK/saved.ini" "$WINDIR/kelvane.ini" || true)"
}
