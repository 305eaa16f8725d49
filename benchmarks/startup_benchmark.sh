#!/usr/bin/env bash
# Start-up and message-loop costs of the launcher against a bare Qt program, in one run on a
# private Xvfb under openbox. For each count of buttons the launcher starts on a kelvane.ini
# of that many entries and the bare program (bare_desktop_windows) maps as many windows with
# the same desktop-object hints at the same places; the figure that belongs to each program is
# its own CPU time (all its threads, from exec until every window is mapped and it is idle),
# the median of three runs (REPETITIONS=N for another number). Then per-button memory, and the
# cost of the caret blink (manager open) and of a 30-step drag at the smallest and largest count.
#   benchmarks/startup_benchmark.sh [BIN_DIR] [COUNTS...]   (default: build/bin; 100 1000 3000 10000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
bin=$(cd "$bin" && pwd)
shift || true
counts=("$@")
((${#counts[@]})) || counts=(100 1000 3000 10000)
icon=$here/../launcher/resources/icon_2.ico
[ -x "$bin/kelvane" ] && [ -x "$bin/bare_desktop_windows" ] ||
    { echo "build kelvane and bare_desktop_windows first (cmake --build build)" >&2; exit 1; }

# shellcheck source=../tests/e2e/x_session.sh
source "$here/../tests/e2e/x_session.sh"
start_x 1920x1080 openbox

# CPU time of every thread of a process, in microseconds (the scheduler's own count, finer
# than the 10 ms ticks of /proc/PID/stat).
cpu_us() {
    local total=0 task ns
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$task" 2>/dev/null || continue
        total=$((total + ns / 1000))
    done
    echo "$total"
}

peak_rss_kb() { awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status; }

clients() { xprop -root _NET_CLIENT_LIST | tr ',' '\n' | grep -c 0x || true; }

# Places for COUNT windows spread over the screen, one "x y" a line, clear of the bottom strip
# where the minimised manager's desktop icon lies.
places() {
    local i
    for ((i = 0; i < $1; i++)); do
        echo "$(((i * 47) % 1870)) $(((i * 47 / 1870 * 5 + i % 7 * 3) % 940))"
    done
}

write_settings() {
    local count=$1 i=1 x y
    mkdir -p "$WINDIR"
    {
        echo "[Applications]"
        while read -r x y; do
            printf 'App%d=/bin/true\nWorkDir%d=/tmp\nTitle%d=Button %d\nIconFile%d=%s\nIconIndex%d=0\nButtonX%d=%d\nButtonY%d=%d\n' \
                "$i" "$i" "$i" "$i" "$i" "$icon" "$i" "$i" "$x" "$i" "$y"
            i=$((i + 1))
        done < <(places "$count")
    } >"$WINDIR/kelvane.ini"
}

# Waits until COUNT more windows than before are managed and the process has used no CPU for a
# second; prints its CPU time then.
await_idle() {
    local pid=$1 wanted=$2 last now
    for _ in $(seq 6000); do
        [ "$(clients)" -ge "$wanted" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "process $pid ended" >&2; return 1; }
        sleep 0.1
    done
    last=$(cpu_us "$pid")
    while sleep 1; now=$(cpu_us "$pid"); [ $((now - last)) -gt 2000 ]; do last=$now; done
    echo "$now"
}

# Whether the window manager holds no more clients than before the first program.
released() { [ "$(clients)" -le "$base" ]; }

# Ends a program with SIGTERM; tells of one that ended any other way (a crash as it stops).
stop() {
    local status=0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || status=$?
    ((status == 0 || status == 128 + 15)) || echo "process $1 ended with status $status as it was stopped" >&2
    # The window manager takes minutes to let go of 10,000 windows: the next program is counted
    # by the clients it adds, so it starts only when they are all gone.
    WAIT_TENTHS=9000 wait_until released ||
        { echo "the window manager still holds windows of process $1" >&2; exit 1; }
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

base=$(clients)
declare -A launcher_cpu bare_cpu launcher_rss bare_rss

run_launcher() {
    local count=$1
    WINDIR=$E2E_WORK/windir-$count write_settings "$count"
    WINDIR=$E2E_WORK/windir-$count "$bin/kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
    launcher=$!
    launcher_used=$(await_idle "$launcher" $((base + count)))
}

run_bare() {
    local count=$1
    places "$count" | "$bin/bare_desktop_windows" "$icon" >"$E2E_WORK/bare.log" 2>&1 &
    bare=$!
    bare_used=$(await_idle "$bare" $((base + count)))
}

for count in 10 "${counts[@]}"; do
    runs_launcher=() runs_bare=()
    repetitions=${REPETITIONS:-3}
    [ "$count" -eq 10 ] && repetitions=1
    for ((r = 0; r < repetitions; r++)); do
        run_launcher "$count"
        runs_launcher+=("$launcher_used")
        launcher_rss[$count]=$(peak_rss_kb "$launcher")
        stop "$launcher"
        run_bare "$count"
        runs_bare+=("$bare_used")
        bare_rss[$count]=$(peak_rss_kb "$bare")
        stop "$bare"
    done
    launcher_cpu[$count]=$(median "${runs_launcher[@]}")
    bare_cpu[$count]=$(median "${runs_bare[@]}")
    [ "$count" -eq 10 ] ||
        printf 'start-up, %6d buttons: launcher %8.1f ms CPU, bare Qt %8.1f ms CPU\n' "$count" \
            "$(bc -l <<<"${launcher_cpu[$count]} / 1000")" "$(bc -l <<<"${bare_cpu[$count]} / 1000")"
done

# The blink of the caret in the open manager, per second, and one drag of 30 steps, at the
# smallest and the largest count.
smallest=${counts[0]} largest=${counts[-1]}
declare -A blink drag
# The window manager holds a click on a window it manages until it has handled all that came
# before (at 10,000 buttons, minutes): the click waits until the manager has been idle a second.
window_manager=${E2E_PIDS[1]}
manager_idle() {
    local before
    before=$(cpu_us "$window_manager")
    sleep 1
    [ $(($(cpu_us "$window_manager") - before)) -le 2000 ]
}
for count in "$smallest" "$largest"; do
    run_launcher "$count"
    WAIT_TENTHS=900 wait_until manager_idle || echo "the window manager stayed busy at $count buttons" >&2
    # The minimised manager's desktop icon: a double-click restores it, the caret then blinks
    # in its first field.
    manager_icon=$(xdotool search --onlyvisible --name '^Kelvane' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$manager_icon")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 16)) click --repeat 2 --delay 80 1
    sleep 2
    before=$(cpu_us "$launcher")
    sleep 5
    blink[$count]=$((($(cpu_us "$launcher") - before) / 5))
    read -r x y < <(places 1)
    xdotool mousemove $((x + 21)) $((y + 21))
    sleep 0.5
    before=$(cpu_us "$launcher")
    xdotool mousedown 1
    for ((step = 1; step <= 30; step++)); do xdotool mousemove $((x + 21 + step * 5)) $((y + 21 + step)); sleep 0.02; done
    xdotool mouseup 1
    sleep 1
    drag[$count]=$(($(cpu_us "$launcher") - before))
    stop "$launcher"
    printf 'manager open, %6d buttons: caret blink %8.2f ms CPU per second, 30-step drag %8.2f ms CPU\n' "$count" \
        "$(bc -l <<<"${blink[$count]} / 1000")" "$(bc -l <<<"${drag[$count]} / 1000")"
done

# Per-button memory: (peak RSS at 1,000 - peak RSS at 10) / 990, when 1,000 was measured.
echo
echo "Ratios (goal: at most the figure in brackets)"
for count in "${counts[@]}"; do
    printf '  start-up CPU, %6d buttons, launcher / bare Qt: %5.2f  [1.5]\n' "$count" \
        "$(bc -l <<<"${launcher_cpu[$count]} / ${bare_cpu[$count]}")"
done
if [ -n "${launcher_rss[1000]:-}" ]; then
    per_launcher=$(bc -l <<<"(${launcher_rss[1000]} - ${launcher_rss[10]}) / 990")
    per_bare=$(bc -l <<<"(${bare_rss[1000]} - ${bare_rss[10]}) / 990")
    printf '  memory per button: launcher %.1f KB, bare Qt window %.1f KB, ratio %5.2f  [1.5]\n' \
        "$per_launcher" "$per_bare" "$(bc -l <<<"$per_launcher / $per_bare")"
fi
# A cost too small to measure counts as one microsecond.
floor() { echo $(($1 > 0 ? $1 : 1)); }
printf '  caret blink, %d / %d buttons: %5.2f  [2]\n' "$largest" "$smallest" \
    "$(bc -l <<<"$(floor "${blink[$largest]}") / $(floor "${blink[$smallest]}")")"
printf '  30-step drag, %d / %d buttons: %5.2f  [2]\n' "$largest" "$smallest" \
    "$(bc -l <<<"$(floor "${drag[$largest]}") / $(floor "${drag[$smallest]}")")"
