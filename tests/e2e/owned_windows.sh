#!/usr/bin/env bash
# The launcher's windows under one stacking window manager: the quit question is a modal dialog
# transient for the manager and stays above it after a click on the (disabled) manager, which
# brings the question back to the front; only the manager (and the help window while open) is
# in the taskbar; every window has the class kelvane/Kelvane; Shift+F10 and the Menu key open
# the active window's system menu, the help window's own window menu too; the help window comes
# to the front when clicked.
# Usage: owned_windows.sh WINDOW_MANAGER KELVANE_BINARY HELP_FILE
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
manager=$1
kelvane=$2
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/owned_windows_$manager
mkdir -p "$artefacts"
start_x 1280x960 "$manager"

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
cp "$3" "$WINDIR/kelvane.hlp"
"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")

# With no list yet the manager opens at once.
dialog=$(wait_for 'w > 300')
wait_active "$dialog"

hex() { printf '0x%x' "$1"; }
# The windows the window manager manages, bottom first.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -e 's/.*# //' -e 's/,//g'; }
# Whether the first window is above the second in the manager's stacking order.
above() { stacking | tr ' ' '\n' | awk -v a="$(hex "$1")" -v b="$(hex "$2")" '$1 == b { seen = 1 } $1 == a && seen { found = 1 } END { exit !found }'; }
# The managed windows of the launcher that a taskbar shows (not skipping it), as 0x ids.
taskbar_windows() {
    local id
    for id in $(stacking); do
        [ "$(xprop -id "$id" _NET_WM_PID | awk '{ print $3 }')" = "$launcher" ] || continue
        xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || echo "$id"
    done
}
# Whether the window has one of the launcher's class.
has_class() { xprop -id "$1" WM_CLASS | grep -qF 'WM_CLASS(STRING) = "kelvane", "Kelvane"'; }
# Opens the active window's system menu with the key and closes it again; fails when none opens.
system_menu_opens() {
    local shown
    shown=$(kelvane_window_ids)
    xdotool key "$1"
    wait_for_new_window kelvane_window_ids $shown >/dev/null || return 1
    xdotool key Escape
}

has_class "$dialog" || fail "manager: $(xprop -id "$dialog" WM_CLASS)"
xprop -id "$dialog" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the manager carries no icon"
system_menu_opens shift+F10 || fail "Shift+F10 opened no system menu on the manager"
wait_active "$dialog"
system_menu_opens Menu || fail "the Menu key opened no system menu on the manager"
wait_active "$dialog"

# Close asks whether to quit, in a modal box that belongs to the manager.
xdotool key alt+F4
box=$(wait_for_active_named '^Kelvane$')
hints=$(xprop -id "$box" WM_CLASS WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
has_class "$box" || fail "box: $hints"
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(hex "$dialog")\$" <<<"$hints" || fail "not transient for the manager: $hints"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$hints" || fail "not a dialog: $hints"
grep -q '_NET_WM_STATE_MODAL' <<<"$hints" || fail "not modal: $hints"
wait_until above "$box" "$dialog" || fail "the box is below the manager: $(stacking)"
[ "$(taskbar_windows)" = "$(hex "$dialog")" ] || fail "in the taskbar: $(taskbar_windows), not only the manager"

# A click on the disabled manager leaves the box above it and active.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 20)) click 1
sleep 0.5
wait_until above "$box" "$dialog" || fail "a click on the manager hid the box: $(stacking)"
wait_active "$box"
screenshot "$artefacts/box_after_click.png"
system_menu_opens shift+F10 || fail "Shift+F10 opened no system menu on the box"
wait_active "$box"
xdotool key n
wait_until not viewable "$box" || fail "the box stays after No"
wait_active "$dialog"

# Help from the system menu: a window of the program's class and icon, in the taskbar too, that
# comes to the front when clicked, and goes behind the manager when the manager is clicked.
xdotool key shift+F10
sleep 0.5
xdotool key h
help=$(wait_for_active_named 'Kelvane' "$dialog")
has_class "$help" || fail "help window: $(xprop -id "$help" WM_CLASS)"
xprop -id "$help" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the help window carries no icon"
# Into the top-left corner, off the part of the manager that is clicked below.
xdotool windowmove "$help" 0 0
help_at_corner() { eval "$(xdotool getwindowgeometry --shell "$help")"; [ "$X" -lt 40 ] && [ "$Y" -lt 120 ]; }
wait_until help_at_corner || fail "the help window did not move to the corner: $(xdotool getwindowgeometry "$help")"
[ "$(taskbar_windows | sort | tr '\n' ' ')" = "$(printf '%s\n' "$(hex "$dialog")" "$(hex "$help")" | sort | tr '\n' ' ')" ] ||
    fail "in the taskbar: $(taskbar_windows | tr '\n' ' '), not the manager and the help window"
activate_manager "$dialog"
wait_until above "$dialog" "$help" || fail "a click on the manager left it below the help window: $(stacking)"
eval "$(xdotool getwindowgeometry --shell "$help")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_until above "$help" "$dialog" || fail "a click on the help window left it below the manager: $(stacking)"
screenshot "$artefacts/help_in_front.png"

# The help window's own window menu opens from the keyboard at the window's top-left corner,
# inside it; Escape closes it, and its commands act on the help window.
help_menu() {
    local shown
    shown=$(kelvane_window_ids)
    xdotool key "$1"
    wait_for_new_window kelvane_window_ids $shown
}
maximized() { xprop -id "$help" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
# Where a window's top-left corner is on the screen, as "x y" (xdotool's geometry of a reparented
# window is off by the frame's offset).
corner_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'; }
wait_active "$help"
for key in shift+F10 Menu; do
    menu=$(help_menu "$key") || fail "$key opened no window menu on the help window"
    [ "$(corner_of "$menu")" = "$(corner_of "$help")" ] ||
        fail "the window menu is at $(corner_of "$menu"), not at the help window's corner $(corner_of "$help")"
    screenshot "$artefacts/help_window_menu.png"
    xdotool key Escape
    wait_until not viewable "$menu" || fail "Escape left the help window's menu open"
    wait_active "$help"
done
help_menu shift+F10 >/dev/null || fail "no window menu to maximise the help window"
xdotool key x
wait_until maximized || fail "Maximize left the help window as it was: $(xprop -id "$help" _NET_WM_STATE)"
help_menu Menu >/dev/null || fail "no window menu to restore the help window"
xdotool key r
wait_until not maximized || fail "Restore left the help window maximised"
help_menu shift+F10 >/dev/null || fail "no window menu to close the help window"
xdotool key c
wait_until not viewable "$help" || fail "Close left the help window open"

for id in $(kelvane_window_ids); do has_class "$id" || fail "window $id: $(xprop -id "$id" WM_CLASS)"; done
echo "owned windows under $manager: ok"
