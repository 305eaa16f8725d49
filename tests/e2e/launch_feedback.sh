#!/usr/bin/env bash
# What the desktop learns of starts from desktop buttons, on a real X server with a private
# session bus: a failed start is shown by a real notification service (dunst, started by the bus
# for the call), one notification per button that each further failure replaces; every start is
# announced on the root window by the startup-notification protocol, read here by an X client of
# our own, and ended by the launcher when the start fails, when the program's window appears,
# or after 15 s; a program that ends its start itself is not ended again; a start from a click
# or a drop has the X time of that input; the pointer over the launcher's windows is busy until
# the start ends. The started program gets its start's id in DESKTOP_STARTUP_ID, and nothing
# else of the launcher.
# Usage: launch_feedback.sh BUTTON_HOST STARTUP_MESSAGES STARTUP_WINDOW RECORD_INHERITANCE DRAG_SOURCE
#        POINTER_CURSOR
source "$(dirname "$0")/x_session.sh"
button_host=$1
startup_messages=$2
startup_window=$3
record_inheritance=$4
drag_source=$5
pointer_cursor=$6
start_x 640x480

# The bus in a process group of its own, which is ended with whatever it started: the services
# first (the bus starts each under a watching process of its own, which reaps it), then the rest.
bus_pid=
services_of_bus() { ps -eo pid=,ppid=,pgid= | awk -v bus="$bus_pid" '$3 == bus && $1 != bus && $2 != bus { print $1 }'; }
end_bus() {
    if [ -n "$bus_pid" ]; then
        local services
        mapfile -t services < <(services_of_bus)
        ((${#services[@]})) && kill "${services[@]}" 2>/dev/null
        for _ in $(seq 20); do [ -z "$(services_of_bus)" ] && break; sleep 0.1; done
        kill -- "-$bus_pid" 2>/dev/null
    fi
    e2e_cleanup
}
trap end_bus EXIT

# The bus starts the notification service from a service file of our own, with our own settings:
# markup in bodies read, and nothing expiring while the test looks.
mkdir -p "$E2E_WORK/bus-services"
cat >"$E2E_WORK/dunstrc" <<EOF
[global]
    markup = full
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
EOF
cat >"$E2E_WORK/bus-services/org.freedesktop.Notifications.service" <<EOF
[D-BUS Service]
Name=org.freedesktop.Notifications
Exec=$(command -v dunst) -config $E2E_WORK/dunstrc
EOF
cat >"$E2E_WORK/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_WORK</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$E2E_WORK/bus-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
setsid dbus-daemon --config-file="$E2E_WORK/bus.conf" --nofork --print-address=3 3>"$E2E_WORK/bus-address" \
    >"$E2E_WORK/bus.log" 2>&1 &
bus_pid=$!
wait_until test -s "$E2E_WORK/bus-address" || fail "no session bus: $(cat "$E2E_WORK/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_WORK/bus-address")
export DBUS_SESSION_BUS_ADDRESS
# The notification calls as they cross the bus.
dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >"$E2E_WORK/notify-calls" 2>&1 &
E2E_PIDS+=($!)
wait_until test -s "$E2E_WORK/notify-calls" || fail "the bus monitor did not start"

"$startup_messages" >"$E2E_WORK/messages" 2>&1 &
E2E_PIDS+=($!)
wait_until grep -q '^ready ' "$E2E_WORK/messages" || fail "the message reader did not start"
ready_time=$(awk '$1 == "ready" { print $2; exit }' "$E2E_WORK/messages")

mkdir -p "$E2E_WORK/files"
: >"$E2E_WORK/files/dragged"
export RECORD_INHERITANCE_FILE="$E2E_WORK/inherited"
missing="$E2E_WORK/no/R&D <tool>"
# x|y|icon index|icon file|title|command line|working directory
cat >"$E2E_WORK/records" <<RECORDS
40|40|-1||Missing|"$missing" --flag|
140|40|-1||Recorder|$record_inheritance|$E2E_WORK
240|40|-1||Window|$startup_window|
340|40|-1||Qt App|$drag_source $E2E_WORK/files/dragged|
440|40|-1||Dropper|$startup_window|$E2E_WORK|1
RECORDS
# The launcher's own start id and a setting of the user's, which the programs must not and must
# get.
DESKTOP_STARTUP_ID=launchers-own-start_TIME1 SOME_USER_SETTING="two words" \
    "$button_host" "$E2E_WORK/records" >"$E2E_WORK/host.log" 2>&1 &
E2E_PIDS+=($!)
for x in 40 140 240 340 440; do
    wait_until window_at 42x42 $x 40 || fail "no button at ($x, 40): $(cat "$E2E_WORK/host.log")"
done

double_click() {
    xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1
}
# Whether a start under the title (as the message writes it: quoted when it has a blank) was
# announced, and the id of the last such start.
announced() { grep -F " new: " "$E2E_WORK/messages" | grep -qF "NAME=$1 "; }
id_of() { grep -F " new: " "$E2E_WORK/messages" | grep -F "NAME=$1 " | tail -n 1 | sed 's/.* new: ID=\([^ ]*\) .*/\1/'; }
pid_of() { grep -F "ID=$1 " "$E2E_WORK/messages" | head -n 1 | sed -n 's/.* PID=\([0-9]*\).*/\1/p'; }
# The server time of the first message line matching the pattern: the "time" line after it.
time_of() {
    awk -v pattern="$1" 'found && $1 == "time" { print $2; exit } !found && index($0, pattern) { found = 1 }' \
        "$E2E_WORK/messages"
}
# The sender window of the first message line matching the pattern.
sender_of() { grep -F "$1" "$E2E_WORK/messages" | head -n 1 | cut -d' ' -f2; }

# A failed start: announced and ended at once, on standard error and as a notification, whose
# body keeps the reason's characters that markup would take for its own.
double_click 60 60
report="cannot start \"$missing\" --flag: $missing: No such file or directory"
wait_until grep -qF "$report" "$E2E_WORK/host.log" || fail "no report of the failed start: $(cat "$E2E_WORK/host.log")"
wait_until announced Missing || fail "the failed start was not announced"
missing_id=$(id_of Missing)
wait_until grep -qF "remove: ID=$missing_id" "$E2E_WORK/messages" || fail "the failed start was not ended"
[ "$(sender_of "remove: ID=$missing_id")" = "$(sender_of "ID=$missing_id ")" ] || fail "the failed start ended by another"

notifications() { dunstctl count displayed 2>/dev/null || echo 0; }
wait_until test "$(notifications)" -ge 1 || fail "no notification: $(cat "$E2E_WORK/bus.log")"
# The pointer over a button after a failed start, which is over at once: the arrow.
xdotool mousemove 60 60
wait_until test "$("$pointer_cursor" | cut -d' ' -f1)" = left_ptr || fail "not the arrow: $("$pointer_cursor")"
arrow=$("$pointer_cursor")

# The recorder, started after the launcher has used the session bus (whose library ignores
# SIGPIPE in the launcher): it shows no window, so its start ends only after 15 s.
double_click 160 60
wait_until test -s "$RECORD_INHERITANCE_FILE" || fail "the recorder did not start: $(cat "$E2E_WORK/host.log")"
wait_until announced Recorder || fail "the start was not announced: $(cat "$E2E_WORK/messages")"
recorder_id=$(id_of Recorder)
recorder_line=$(grep -F "ID=$recorder_id " "$E2E_WORK/messages" | head -n 1)
for field in "NAME=Recorder" "BIN=record_inheritance" "SCREEN=0" "DESKTOP=0" "HOSTNAME=$(hostname)"; do
    [[ " $recorder_line " == *" $field "* ]] || fail "no $field in: $recorder_line"
done
[ -n "$(pid_of "$recorder_id")" ] || fail "no PID in: $recorder_line"
[[ $recorder_id =~ ^[a-z_]+-[0-9]+-.+-[0-9]+_TIME([0-9]+)$ ]] || fail "not an id of a start by input: $recorder_id"
click_time=${BASH_REMATCH[1]}
seen_time=$(time_of "ID=$recorder_id ")
((ready_time <= click_time && click_time <= seen_time)) ||
    fail "the id's time $click_time is not the X time of the click (between $ready_time and $seen_time)"

xdotool mousemove 60 60
wait_until test "$("$pointer_cursor")" != "$arrow" || fail "the pointer is not busy while the program starts"

# What the recorder inherited: its start's id, the user's environment, nothing else.
grep -qxF "env DESKTOP_STARTUP_ID=$recorder_id" "$RECORD_INHERITANCE_FILE" ||
    fail "the program did not get its start's id: $(grep DESKTOP_STARTUP_ID "$RECORD_INHERITANCE_FILE")"
grep -qxF "env SOME_USER_SETTING=two words" "$RECORD_INHERITANCE_FILE" || fail "the user's setting was lost"
# The environment the launcher was started with, as the recorder sees it started the same way.
RECORD_INHERITANCE_FILE="$E2E_WORK/reference" SOME_USER_SETTING="two words" "$record_inheritance" &
wait $!
environment_of() { sed -n 's/^env //p' "$1" | grep -v -e '^_=' -e '^DESKTOP_STARTUP_ID=' -e '^RECORD_INHERITANCE_FILE=' | sort; }
expected_environment=$(environment_of "$E2E_WORK/reference")
actual_environment=$(environment_of "$RECORD_INHERITANCE_FILE")
[ "$actual_environment" = "$expected_environment" ] ||
    fail "the environment changed: $(diff <(echo "$expected_environment") <(echo "$actual_environment"))"
[ "$(grep '^fd ' "$RECORD_INHERITANCE_FILE" | tr '\n' ' ')" = "fd 0 fd 1 fd 2 " ] ||
    fail "descriptors of the launcher reached the program: $(grep '^fd ' "$RECORD_INHERITANCE_FILE" | tr '\n' ' ')"
for mask in SigBlk SigIgn; do
    grep -qxP "$mask:\t0+" "$RECORD_INHERITANCE_FILE" || fail "signals of the launcher reached the program: $(grep "$mask" "$RECORD_INHERITANCE_FILE")"
done

# A second failure replaces the notification: the launcher sends it, once the first is shown,
# with the first one's id to replace.
double_click 60 60
wait_until test "$(grep -cF "$report" "$E2E_WORK/host.log")" -eq 2 || fail "no second report"
# The second value of each Notify call is the id it replaces.
replaced_ids() { awk '/member=Notify/ { call = 1; value = 0; next } call && /^ +[a-z]/ && ++value == 2 { print $2; call = 0 }' "$E2E_WORK/notify-calls"; }
wait_until test "$(replaced_ids | wc -l)" -eq 2 || fail "not two notification calls: $(cat "$E2E_WORK/notify-calls")"
[[ "$(replaced_ids | tr '\n' ' ')" =~ ^0\ [1-9][0-9]*\ $ ]] ||
    fail "the second notification replaces none: $(replaced_ids | tr '\n' ' ')"
dunstctl close-all
wait_until test "$(dunstctl count history)" -ge 1 || fail "the notification did not reach the history"
# The service reads markup in bodies (its capabilities say so), so the reason comes as markup
# text: '&' and '<' escaped.
dunstctl history | python3 -c '
import html, json, sys
entries = json.load(sys.stdin)["data"][0]
assert len(entries) == 1, f"{len(entries)} notifications"
entry = {key: value["data"] for key, value in entries[0].items()}
assert str(entry["id"]) == sys.argv[2], (entry["id"], sys.argv[2])
reason = sys.argv[1] + ": No such file or directory"
expected = {"appname": "Kelvane", "summary": "Could Not Start Missing", "body": html.escape(reason, quote=False)}
for key, value in expected.items():
    assert entry[key] == value, f"{key}: {entry[key]!r}"
' "$missing" "$(replaced_ids | tail -n 1)" || fail "not the one notification expected: $(dunstctl history)"

# A program that shows a window and says nothing of its start: ended once the window is there.
double_click 260 60
wait_for_window '^Startup Window$' >/dev/null || fail "the window program did not start"
wait_until announced Window || fail "the window program's start was not announced"
window_id=$(id_of Window)
E2E_PIDS+=("$(pid_of "$window_id")")
wait_until grep -qF "remove: ID=$window_id" "$E2E_WORK/messages" || fail "the window's start was not ended"
[ "$(sender_of "remove: ID=$window_id")" = "$(sender_of "ID=$window_id ")" ] || fail "not ended by the launcher"
[ $(($(time_of "remove: ID=$window_id") - $(time_of "ID=$window_id "))) -lt 14000 ] ||
    fail "the window's start ended at the time limit, not with the window"

# A program of the toolkit ends its start itself when its window shows: not ended again.
double_click 360 60
wait_for_window '^Drag Source$' >/dev/null || fail "the toolkit program did not start"
wait_until announced '"Qt App"' || fail "the toolkit program's start was not announced"
qt_id=$(id_of '"Qt App"')
qt_pid=$(pid_of "$qt_id")
E2E_PIDS+=("$qt_pid")
tr '\0' '\n' <"/proc/$qt_pid/environ" | grep -qxF "DESKTOP_STARTUP_ID=$qt_id" ||
    fail "the toolkit program did not get its start's id"
wait_until grep -qF "remove: ID=$qt_id" "$E2E_WORK/messages" || fail "the toolkit program's start was not ended"
# Time for a second end, which should not come.
sleep 2
launcher=$(sender_of "ID=$qt_id ")
! grep -qF "message $launcher remove: ID=$qt_id" "$E2E_WORK/messages" ||
    fail "the launcher ended a start the program ended: $(cat "$E2E_WORK/messages")"

# Files dropped from the toolkit program on a button that takes them: the start has the X time
# of the drop.
xdotool windowmove --sync "$(wait_for_window '^Drag Source$')" 450 330
before_drop=$(awk '$1 == "time" { last = $2 } END { print last }' "$E2E_WORK/messages")
xdotool mousemove 500 380 sleep 0.2 mousedown 1 sleep 0.3
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((500 - 40 * step / 8)) $((380 - 320 * step / 8)) sleep 0.1
done
xdotool mousemove 460 60 sleep 0.3 mousemove 461 60 sleep 0.3 mouseup 1
wait_until announced Dropper || fail "the drop started nothing: $(cat "$E2E_WORK/host.log")"
dropper_id=$(id_of Dropper)
E2E_PIDS+=("$(pid_of "$dropper_id")")
[[ $dropper_id =~ _TIME([0-9]+)$ ]] || fail "the drop's start has no time: $dropper_id"
drop_time=${BASH_REMATCH[1]}
((before_drop <= drop_time && drop_time <= $(time_of "ID=$dropper_id "))) ||
    fail "the drop's start has the time $drop_time, not the X time of the drop (after $before_drop)"

# The recorder's start ends at the time limit.
WAIT_TENTHS=250 wait_until grep -qF "remove: ID=$recorder_id" "$E2E_WORK/messages" ||
    fail "the recorder's start never ended: $(cat "$E2E_WORK/messages")"
# X server time runs as the launcher's clock does: the limit counts from after the click.
[ $(($(time_of "remove: ID=$recorder_id") - click_time)) -ge 15000 ] || fail "the recorder's start ended early"
xdotool mousemove 60 60
wait_until test "$("$pointer_cursor")" = "$arrow" || fail "the pointer stayed busy: $("$pointer_cursor")"
[ "$(grep -c ' new: ' "$E2E_WORK/messages")" -eq "$(grep ' new: ' "$E2E_WORK/messages" | cut -d' ' -f4 | sort -u | wc -l)" ] ||
    fail "two starts had one id"
echo "launch feedback: ok"
