#!/usr/bin/env bash
# Desktop buttons as desktop objects under one window manager: each stands at its saved place at
# 42x42 (no tiling, no minimum size, no frame), a double-click starts its program, a left drag
# moves it, it carries the skip-taskbar, skip-pager and all-workspaces hints as the manager keeps
# them, and it is still there after a switch to another workspace.
# Usage: desktop_objects.sh WINDOW_MANAGER BUTTON_HOST ICON_DIRECTORY
source "$(dirname "$0")/x_session.sh"
manager=$1
button_host=$2
icons=$3
artefacts=${E2E_ARTEFACTS:-$E2E_WORK/artefacts}/desktop_objects_$manager
mkdir -p "$artefacts"
start_x 800x600 "$manager"

start_sample_buttons "$button_host" "$icons"

# Whether the viewable window of that name is 42x42 with its top-left corner there.
button_at() {
    local name=$1 x=$2 y=$3 id X Y WIDTH HEIGHT
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n 1) || return 1
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = 42 ] && [ "$HEIGHT" = 42 ] && [ "$X" = "$x" ] && [ "$Y" = "$y" ]
}

wait_until button_at "Leave Mark" 100 100 || fail "no 42x42 button named Leave Mark at (100, 100): $(cat "$E2E_WORK/host.log")"
wait_until button_at "Dos Box" 300 200 || fail "no 42x42 button named Dos Box at (300, 200)"
screenshot "$artefacts/buttons.png"

# The hints, as the manager keeps them (managers rewrite _NET_WM_STATE of the windows they manage,
# some of them a while after the window is mapped).
button=$(xdotool search --onlyvisible --name '^Leave Mark$' | head -n 1)
hints_kept() {
    hints=$(xprop -id "$button" WM_CLASS _NET_WM_WINDOW_TYPE _NET_WM_STATE _NET_WM_DESKTOP)
    grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$hints" && grep -q '_NET_WM_STATE_SKIP_PAGER' <<<"$hints" &&
        grep -qE '_NET_WM_DESKTOP\(CARDINAL\) = 4294967295|_NET_WM_STATE_STICKY' <<<"$hints"
}
wait_until hints_kept || true
grep -q 'WM_CLASS(STRING) = "kelvane", "Kelvane"' <<<"$hints" || fail "WM_CLASS: $hints"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY$' <<<"$hints" || fail "window type: $hints"
grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$hints" || fail "not kept out of the taskbar: $hints"
grep -q '_NET_WM_STATE_SKIP_PAGER' <<<"$hints" || fail "not kept out of the pager: $hints"
grep -qE '_NET_WM_DESKTOP\(CARDINAL\) = 4294967295|_NET_WM_STATE_STICKY' <<<"$hints" || fail "not on every workspace: $hints"

# A double-click starts the program in its working directory.
xdotool mousemove 120 120 click --repeat 2 --delay 80 1
wait_until test -s "$started" || fail "the double-click started nothing"
[ "$(cat "$started")" = "$E2E_WORK" ] || fail "the program ran in $(cat "$started")"
# Past the double-click time, so that the next press starts a drag and not a second double-click.
sleep 1

# A left drag: the first move only starts it; the button jumps to the outline at the drop.
xdotool mousemove 120 120 mousedown 1
xdotool mousemove 121 120 sleep 0.2 mousemove 135 130 sleep 0.2 mousemove 150 140 sleep 0.2
# The outline is drag feedback, which a compositor draws without a shadow.
window_types() {
    local id
    for id in $(xdotool search --onlyvisible --class kelvane 2>/dev/null); do xprop -id "$id" _NET_WM_WINDOW_TYPE; done
}
types=$(window_types)
grep -q '= _NET_WM_WINDOW_TYPE_DND$' <<<"$types" || fail "no outline typed as drag feedback: $types"
xdotool mouseup 1
wait_until button_at "Leave Mark" 129 120 || fail "the button was not dropped at (129, 120)"

# Another workspace: the buttons are there too. i3 numbers only the workspaces in use, so it is
# asked by name.
if [ "$manager" = i3 ]; then
    i3-msg -q workspace 2
    on_other_workspace() { i3-msg -t get_workspaces | grep -q '"name":"2","visible":true,"focused":true'; }
else
    xdotool set_desktop 1
    on_other_workspace() { xprop -root _NET_CURRENT_DESKTOP | grep -q ' = 1$'; }
fi
wait_until on_other_workspace || fail "the workspace did not change"
# Some managers unmap and map again the windows they keep on every workspace as they switch.
wait_until button_at "Leave Mark" 129 120 || fail "the dropped button is not on the other workspace"
wait_until button_at "Dos Box" 300 200 || fail "the second button is not on the other workspace"
screenshot "$artefacts/other_workspace.png"

echo "desktop objects under $manager: ok"
