# shellcheck shell=bash
# Sourced by end-to-end tests: a private X server (Xvfb) with a window manager (openbox unless told),
# a private home, session bus and desktop folders, and clean-up on exit. Sets DISPLAY, HOME,
# XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR, XDG_DATA_DIRS and
# DBUS_SESSION_BUS_ADDRESS; no gvfs (GIO_USE_VFS=local, GVFS_DISABLE_FUSE=1), no desktop session;
# the locale is C.UTF-8 whatever the caller's.
set -euo pipefail

E2E_WORK=$(mktemp -d /tmp/kelvane-e2e.XXXXXX)
export HOME="$E2E_WORK/home" XDG_CONFIG_HOME="$E2E_WORK/home/.config" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_DIRS="$E2E_WORK/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"
# The system's data folder lends only the window managers' themes and the settings schemas,
# without which GLib programs (mutter, the accessibility bus) abort: no desktop entry, icon or
# service of the machine's own shows through.
ln -s /usr/share/themes "$XDG_DATA_DIRS/themes"
ln -s /usr/share/glib-2.0 "$XDG_DATA_DIRS/glib-2.0"
export GIO_USE_VFS=local GVFS_DISABLE_FUSE=1
# The tests type and read text beyond ASCII (xdotool refuses it in the C locale) and compare
# messages as the programs write them untranslated.
export LC_ALL=C.UTF-8
unset LANGUAGE WINDIR QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP \
    DESKTOP_SESSION SESSION_MANAGER AT_SPI_BUS_ADDRESS
# Every process the test starts inherits this mark, even one that leaves the test's process
# group or session: the clean-up finds them all by it.
export KELVANE_E2E_SESSION="$E2E_WORK"
E2E_PIDS=()

# Every live process that carries the mark, as process ids.
e2e_processes() {
    local file
    env -u KELVANE_E2E_SESSION grep -lzxF "KELVANE_E2E_SESSION=$E2E_WORK" /proc/[0-9]*/environ 2>/dev/null |
        while read -r file; do
            file=${file#/proc/}
            echo "${file%/environ}"
        done
}

# Whether the process runs (a process that has ended but is not yet reaped does not).
process_runs() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Ends the given processes, by force after two seconds.
end_processes() {
    local pid running=("$@")
    ((${#running[@]})) || return 0
    kill "${running[@]}" 2>/dev/null || true
    for _ in $(seq 20); do
        running=()
        for pid in "$@"; do process_runs "$pid" && running+=("$pid"); done
        ((${#running[@]})) || return 0
        sleep 0.1
    done
    kill -KILL "${running[@]}" 2>/dev/null || true
}

e2e_cleanup() {
    local mount left
    end_processes "${E2E_PIDS[@]}"
    # The bus leads a process group of its own, with the services it started.
    [ -z "${E2E_BUS:-}" ] || kill -TERM -- "-$E2E_BUS" 2>/dev/null || true
    mapfile -t left < <(e2e_processes)
    end_processes "${left[@]}"
    wait 2>/dev/null || true
    # A FUSE file system mounted under the test's folders (gvfs mounts one in the runtime folder)
    # would keep them from being removed.
    while read -r _ mount _; do
        [[ $mount == "$E2E_WORK"/* ]] || continue
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null ||
            true
    done </proc/self/mounts
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# The test's own session bus, led by setsid into a process group of its own.
setsid dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
    3>"$E2E_WORK/bus-address" >"$E2E_WORK/bus.log" 2>&1 &
E2E_BUS=$!
for _ in $(seq 100); do [ -s "$E2E_WORK/bus-address" ] && break; sleep 0.05; done
[ -s "$E2E_WORK/bus-address" ] || { echo "the session bus did not start: $(cat "$E2E_WORK/bus.log")" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")
export DBUS_SESSION_BUS_ADDRESS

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
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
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
    # xfwm4 reads its settings from xfconf, which the session bus starts.
    xfwm4) xfwm4 --compositor=off >"$log" 2>&1 & ;;
    # mutter as an X11 window manager (a compositing one).
    mutter) mutter --x11 --replace --sm-disable >"$log" 2>&1 & ;;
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
