#!/usr/bin/env bash
# Command lines on a real X server: a double-click on a button whose program lives in a directory
# with blanks (its path in double quotes) starts it with its parameters, a quote without a partner
# among them included; a start that fails writes why on the launcher's standard error; a program
# in a directory with blanks is chosen with Browse, added and started; a program under a
# 300-character path is typed into the manager, added and started.
# Usage: command_lines.sh KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
kelvane=$1
fixtures=$(cd "$(dirname "$0")/../fixtures/icons" && pwd)
start_x

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"

# A program that leaves, next to itself, where it ran and its arguments, one a line.
make_marker() {
    mkdir -p "$(dirname "$1")"
    printf '#!/bin/sh\n{ pwd; printf "%%s\\n" "$@"; } >"$0.partial" && mv "$0.partial" "$0.ran"\n' >"$1"
    chmod +x "$1"
}
spaced_dir="$E2E_WORK/my apps"
spaced="$spaced_dir/leave mark"
make_marker "$spaced"
browsed="$E2E_WORK/other apps/browse me"
make_marker "$browsed"
long_path="$E2E_WORK"
while [ ${#long_path} -lt 280 ]; do long_path="$long_path/a-rather-long-directory-name"; done
long_path="$long_path/$(printf 'p%.0s' $(seq $((300 - ${#long_path} - 1))))"
[ ${#long_path} -eq 300 ] || fail "the long path has ${#long_path} characters"
make_marker "$long_path"
missing="$E2E_WORK/no-such-program"

cat >"$WINDIR/kelvane.ini" <<INI
[Applications]
App1="$spaced" one "two words" don't
WorkDir1=$spaced_dir
Title1=Spaced
ButtonX1=100
ButtonY1=100
IconFile1=$fixtures/icons32.exe
IconIndex1=0
App2=$missing --flag
WorkDir2=
Title2=Missing
ButtonX2=200
ButtonY2=100
IconFile2=$fixtures/icons32.exe
IconIndex2=0
INI

"$kelvane" >"$E2E_WORK/kelvane.log" 2>&1 &
E2E_PIDS+=($!)

double_click() {
    xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
}

wait_until window_at 42x42 100 100 || fail "no button at (100, 100): $(cat "$E2E_WORK/kelvane.log")"
wait_until window_at 42x42 200 100 || fail "no button at (200, 100)"

# The quoted program starts in its directory with its four arguments.
double_click 120 120
wait_until test -e "$spaced.ran" || fail "the program in a directory with blanks did not start: $(cat "$E2E_WORK/kelvane.log")"
expected=$(printf '%s\n' "$spaced_dir" one "two words" "don't")
[ "$(cat "$spaced.ran")" = "$expected" ] || fail "the program ran as: $(cat "$spaced.ran")"

# A program that is not there: one line on standard error says which and why.
double_click 220 120
report="kelvane: cannot start $missing --flag: $missing: No such file or directory"
wait_until grep -qxF "$report" "$E2E_WORK/kelvane.log" || fail "no report of the failed start: $(cat "$E2E_WORK/kelvane.log")"
[ "$(grep -c 'cannot start' "$E2E_WORK/kelvane.log")" -eq 1 ] || fail "not one line: $(cat "$E2E_WORK/kelvane.log")"

# The manager: restored from its desktop icon; the long path typed whole and added.
icon=$(wait_for 'y > 380 && h < 100')
eval "$(xdotool getwindowgeometry --shell "$icon")"
double_click $((X + WIDTH / 2)) $((Y + 16))
dialog=$(wait_for 'w > 300 && h < 300')
wait_active "$dialog"

# Browse: the path typed into the file dialog comes back in quotes; Add makes its button, which
# starts the program; the button is then dragged out of the way of the next one.
xdotool key alt+b
# The file dialog has the program's name alone as its caption.
browse=$(wait_for_window '^Kelvane$') || fail "no file dialog"
wait_active "$browse"
xdotool type --delay 5 "$browsed"
xdotool key Return
wait_until not viewable "$browse" || fail "the file dialog stayed open"
wait_active "$dialog"
field_holds p "\"$browsed\"" || fail "Browse put $(clipboard) in the program field"
xdotool key alt+a
wait_until window_at 42x42 10 10 || fail "the browsed program was not added: $(cat "$E2E_WORK/kelvane.log")"
double_click 30 30
wait_until test -e "$browsed.ran" || fail "the browsed program did not start: $(cat "$E2E_WORK/kelvane.log")"
[ "$(head -n 1 "$browsed.ran")" = "$E2E_WORK/other apps" ] || fail "the browsed program ran in $(head -n 1 "$browsed.ran")"
xdotool mousemove 30 30 mousedown 1
xdotool mousemove 31 30 sleep 0.2 mousemove 200 250 sleep 0.2 mousemove 300 300 sleep 0.2
xdotool mouseup 1
wait_until not window_at 42x42 10 10 || fail "the browsed program's button was not moved away"

activate_manager "$dialog"
fill_field p "$long_path x"
xdotool key alt+a
wait_until window_at 42x42 10 10 || fail "the long path was not added: $(cat "$E2E_WORK/kelvane.log")"
double_click 30 30
wait_until test -e "$long_path.ran" || fail "the program under the long path did not start: $(cat "$E2E_WORK/kelvane.log")"
[ "$(tail -n 1 "$long_path.ran")" = x ] || fail "the long path's program ran as: $(cat "$long_path.ran")"
echo "command lines: ok"
