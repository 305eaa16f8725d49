#!/usr/bin/env bash
# The minimised manager restored and minimised over and over on a real X server: restored by a
# double-click on its desktop icon (the delay between the clicks varies, and some are followed
# at once by a third click) or from the icon's menu; minimised with Escape or Enter (Done), after
# a click on the caption or with the system menu opened by a click on its box and closed again.
# After every step the manager settles in the state asked for and stays in it; a caption
# click that the launcher takes only after the button came up starts no window-manager move;
# and the one desktop button's program never starts.
# Usage: manager_restore_stress.sh KELVANE_BINARY [ROUNDS]
source "$(dirname "$0")/x_session.sh"
kelvane=$1
rounds=${2:-100}
start_x

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
started=$E2E_WORK/started
cat >"$E2E_WORK/program.sh" <<EOF
#!/bin/sh
echo started >>"$started"
EOF
chmod +x "$E2E_WORK/program.sh"
cat >"$WINDIR/kelvane.ini" <<EOF
[Applications]
App1=$E2E_WORK/program.sh
WorkDir1=$E2E_WORK
Title1=Program
ButtonX1=300
ButtonY1=220
IconFile1=
IconIndex1=0
EOF

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")

# The manager's state: "open X Y" or "min", or "none" before its window shows.
manager_state() {
    local id state=none
    for id in $(xdotool search --onlyvisible --class kelvane 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" -gt 300 ]; then
            echo "open $X $Y"
            return
        fi
        [ "$Y" -gt 380 ] && [ "$HEIGHT" -lt 100 ] && state=min
    done
    echo "$state"
}

# Waits until the manager is in the state asked for ("open" or "min") and checks that it stays
# there for a moment.
settle() {
    local wanted=$1 step=$2 state
    for _ in $(seq 60); do
        state=$(manager_state)
        [ "${state%% *}" = "$wanted" ] && break
        sleep 0.05
    done
    [ "${state%% *}" = "$wanted" ] || fail "step $step: the manager is $state, not $wanted"
    for _ in 1 2; do
        sleep 0.05
        state=$(manager_state)
        [ "${state%% *}" = "$wanted" ] || fail "step $step: the manager left $wanted for $state"
    done
}

settle min start
# The icon's middle, and the system-menu box of the restored manager.
eval "$(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --class kelvane | while read -r id; do
    eval "$(xdotool getwindowgeometry --shell "$id")"; [ "$Y" -gt 380 ] && echo "$id"; done | head -n 1)")"
icon_x=$((X + WIDTH / 2)) icon_y=$((Y + 16))

restore() {
    local round=$1
    xdotool mousemove "$icon_x" "$icon_y"
    case $((round % 4)) in
    0) xdotool click --repeat 2 --delay $((30 + round % 7 * 25)) 1 ;;
    1) xdotool click --repeat 3 --delay 60 1 ;; # a third click lands on the desktop
    2) xdotool click 1; sleep 0.1; xdotool key r ;;
    3) xdotool click --repeat 2 --delay 40 1; xdotool click --repeat 2 --delay 40 1 ;;
    esac
    settle open "restore $round"
}

minimise() {
    local round=$1 state
    read -r state X Y <<<"$(manager_state)"
    case $((round % 3)) in
    0) # the system menu opened by a click on its box, closed with Escape; then Escape for Done
        xdotool mousemove $((X + 12)) $((Y + 12)) click 1
        sleep 0.1
        xdotool key Escape
        sleep 0.05
        xdotool key Escape ;;
    1) xdotool mousemove $((X + 250)) $((Y + 10)) click 1; sleep 0.05; xdotool key Escape ;;
    2) xdotool mousemove $((X + 250)) $((Y + 10)) click 1; sleep 0.05; xdotool key Return ;;
    esac
    settle min "minimise $round"
}

# A click on the caption taken only after its release: the manager must not follow the pointer.
late_caption_click() {
    local state x0 y0 x1 y1
    read -r state x0 y0 <<<"$(manager_state)"
    xdotool mousemove $((x0 + 250)) $((y0 + 10))
    kill -STOP "$launcher"
    xdotool click 1
    kill -CONT "$launcher"
    sleep 0.3
    xdotool mousemove_relative 40 30
    sleep 0.3
    read -r state x1 y1 <<<"$(manager_state)"
    [ "$x1 $y1" = "$x0 $y0" ] || fail "a finished caption click moved the manager from $x0,$y0 to $x1,$y1"
    xdotool mousemove_relative -- -40 -30
}

start=$(date +%s)
for round in $(seq "$rounds"); do
    restore "$round"
    [ $((round % 25)) -eq 0 ] && late_caption_click
    minimise "$round"
done
kill -0 "$launcher" 2>/dev/null || fail "the launcher ended: $(cat "$E2E_WORK/kelvane.log")"
[ ! -e "$started" ] || fail "a program started $(wc -l <"$started") times without a double-click on its button"
echo "manager restore stress: ok ($rounds rounds in $(($(date +%s) - start)) s)"
