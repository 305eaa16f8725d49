# Sourced by end-to-end tests: a private X server (Xvfb) with a window manager (openbox unless told),
# a private home, and clean-up on exit. Sets DISPLAY, HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR.
set -euo pipefail

E2E_WORK=$(mktemp -d /tmp/kelvane-e2e.XXXXXX)
export HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/home/.config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WINDIR QT_QPA_PLATFORM
# No session bus unless a test starts its own: notifications never reach the desktop's.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/no-session-bus"
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# Starts Xvfb on a display the server picks itself (so parallel tests never share one) at the
# given size (default 640x480), and a window manager on it (default openbox; also i3, icewm,
# fluxbox, xfwm4, mutter).
start_x() {
    local size=${1:-640x480} manager=${2:-openbox} display_file="$E2E_WORK/display"
    # -noreset: a server that resets as its last client leaves refuses the next one meanwhile,
    # and the first checks below are such clients.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
    [ -s "$display_file" ] || { echo "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")" >&2; return 1; }
    export DISPLAY=":$(head -n 1 "$display_file")"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not answer" >&2; return 1; }
    start_window_manager "$manager"
}

start_window_manager() {
    local log="$E2E_WORK/$1.log"
    case $1 in
    openbox)
        # Alt+Space and Alt+F4 belong to the program's own windows, as on the classic desktop, not
        # to the window manager.
        mkdir -p "$XDG_CONFIG_HOME/openbox"
        sed -e '/<keybind key="A-space">/,/<\/keybind>/d' -e '/<keybind key="A-F4">/,/<\/keybind>/d' \
            /etc/xdg/openbox/rc.xml >"$XDG_CONFIG_HOME/openbox/rc.xml"
        openbox >"$log" 2>&1 &
        ;;
    i3)
        # The packaged configuration as a new user has it, less the first-run wizard, which grabs
        # the keyboard, and the status command, which needs a network.
        mkdir -p "$XDG_CONFIG_HOME/i3"
        sed -e '/i3-config-wizard/d' -e 's/status_command .*/status_command true/' /etc/i3/config \
            >"$XDG_CONFIG_HOME/i3/config"
        i3 -c "$XDG_CONFIG_HOME/i3/config" >"$log" 2>&1 &
        ;;
    icewm) icewm >"$log" 2>&1 & ;;
    fluxbox) fluxbox >"$log" 2>&1 & ;;
    # xfwm4 reads its settings from xfconf, over a session bus of its own.
    xfwm4) dbus-run-session xfwm4 --compositor=off >"$log" 2>&1 & ;;
    # mutter as an X11 window manager (a compositing one), with a session bus of its own and
    # local files only, so that no virtual file system daemon mounts itself in the test's runtime
    # directory.
    mutter) GIO_USE_VFS=local GVFS_DISABLE_FUSE=1 dbus-run-session mutter --x11 --replace --sm-disable >"$log" 2>&1 & ;;
    *) echo "unknown window manager $1" >&2; return 1 ;;
    esac
    E2E_PIDS+=($!)
    # Ready once it has announced itself on the root window with the hints it supports, which
    # fluxbox does last, after seconds of start-up on a busy machine.
    WAIT_TENTHS=600 wait_until window_manager_ready || { echo "$1 did not start: $(cat "$log")" >&2; return 1; }
}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_CURRENT_DESKTOP
}

# Waits until a window whose name matches the pattern is viewable; prints its id.
wait_for_window() {
    local pattern=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window named $pattern appeared" >&2
    return 1
}

# Runs the command until it succeeds, for up to ten seconds (WAIT_TENTHS tenths if set); returns
# 1 if it never does.
wait_until() {
    for _ in $(seq "${WAIT_TENTHS:-100}"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# Succeeds when the command fails: for waits on something going away (wait_until not ...).
not() { ! "$@"; }

# Whether the process has ended.
process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Whether a viewable window of the programs' class has this size (WxH) at this screen position.
window_at() {
    xwininfo -root -tree | grep -F '"kelvane"' | grep -qE " $1\+[-0-9]+\+[-0-9]+ +\+$2\+$3\$"
}

# The colour of one pixel of a screenshot, as RRGGBB.
pixel() {
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}

# Gives each letter of the text beyond ASCII a key of its own on the server's keyboard map, so
# that xdotool types it with that key: otherwise it remaps a spare key for each such letter as it
# types, and a busy program can read the key only after the next remap, as another letter.
map_letters() {
    local spare code
    mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
    local index=0
    for code in $(printf %s "$1" | iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 | tr -d ' \n' | fold -w 8 | sort -u); do
        [ $((16#$code)) -gt 127 ] || continue
        xmodmap -e "keycode ${spare[index]} = U${code#000}"
        index=$((index + 1))
    done
}

# Whether the window is viewable (mapped, and its parents too).
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# Whether the window is the one the window manager made active (it has the keyboard).
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Waits until the window is the active one.
wait_active() {
    wait_until is_active "$1" || fail "window $1 did not become active: $(xdotool getactivewindow 2>/dev/null)"
}

# Waits until the command (a function printing window ids, one a line) prints an id that is none
# of the given ones: a window that has just appeared. Prints its id.
wait_for_new_window() {
    local list=$1 known=" ${*:2} " id
    for _ in $(seq 100); do
        for id in $("$list"); do
            [[ $known == *" $id "* ]] || { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# Whether an image has a pixel of the colour RRGGBB.
has_colour() {
    local colours
    colours=$(convert "$1" -unique-colors txt:-)
    grep -qi "#$2" <<<"$colours"
}

# Saves a screenshot of the whole screen (a test artefact) to the given PNG path.
screenshot() {
    mkdir -p "$(dirname "$1")"
    import -window root "$1"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the test program that shows two desktop buttons: "Leave Mark" at (100, 100), whose
# program leaves the directory it was started in in $started, and "Dos Box" at (300, 200).
start_sample_buttons() {
    local button_host=$1 icons=$2
    started=$E2E_WORK/started
    cat >"$E2E_WORK/leave-mark" <<EOF
#!/bin/sh
pwd >"$started"
EOF
    chmod +x "$E2E_WORK/leave-mark"
    # x|y|icon index|icon file|title|command line|working directory
    cat >"$E2E_WORK/records" <<EOF
100|100|0|$icons/icon_1.ico|Leave Mark|$E2E_WORK/leave-mark|$E2E_WORK
300|200|-1||Dos Box|/bin/true|
EOF
    "$button_host" "$E2E_WORK/records" >"$E2E_WORK/host.log" 2>&1 &
    E2E_PIDS+=($!)
}
