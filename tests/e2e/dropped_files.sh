#!/usr/bin/env bash
# Files dropped on desktop buttons on a real X server, from a real XDND drag of our own drag
# source moved with xdotool: a button whose entry accepts files starts its program in its
# working directory with its stored parameters and each dropped path as one argument, exactly,
# whatever blanks, ';' or '$' the names hold; a button whose entry does not accept files
# refuses the drag and starts nothing, and so does an accepting button offered only a remote URL.
# Usage: dropped_files.sh BUTTON_HOST DRAG_SOURCE RECORD_LAUNCH
source "$(dirname "$0")/x_session.sh"
button_host=$1
drag_source=$2
record_launch=$3
start_x 640x480

files="$E2E_WORK/files"
mkdir -p "$files" "$E2E_WORK/work dir"
blank="$files/with a blank.txt"
special="$files/semi;colon \$HOME.txt"
: >"$blank"
: >"$special"
export RECORD_LAUNCH_FILE="$E2E_WORK/launched"

# x|y|icon index|icon file|title|command line|working directory|accepts files
cat >"$E2E_WORK/records" <<RECORDS
100|100|-1||Accepts|$record_launch --stored 'two words'|$E2E_WORK/work dir|1
300|200|-1||Refuses|$record_launch --refusing|$E2E_WORK|
RECORDS
"$button_host" "$E2E_WORK/records" >"$E2E_WORK/host.log" 2>&1 &
E2E_PIDS+=($!)

wait_until window_at 42x42 100 100 || fail "no accepting button: $(cat "$E2E_WORK/host.log")"
wait_until window_at 42x42 300 200 || fail "no refusing button"

# A drag source for the given paths or URLs, in place of the one before; its window is put at
# (450, 330).
source_log='' source_pid=''
start_source() {
    if [ -n "$source_pid" ]; then
        kill "$source_pid"
        wait "$source_pid" 2>/dev/null || true
    fi
    source_log="$E2E_WORK/source-$RANDOM.log"
    "$drag_source" "$@" >"$source_log" 2>&1 &
    source_pid=$!
    E2E_PIDS+=($!)
    local id
    id=$(wait_for_window "^Drag Source\$")
    xdotool windowmove --sync "$id" 450 330
}
# Drags from the source to a screen point in small steps, drops, and prints the source's answer.
drag_to() {
    local x=$1 y=$2 step answers
    answers=$(wc -l <"$source_log")
    xdotool mousemove 500 380 sleep 0.2 mousedown 1 sleep 0.3
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((500 + (x - 500) * step / 8)) $((380 + (y - 380) * step / 8)) sleep 0.1
    done
    xdotool mousemove "$x" "$y" sleep 0.3 mousemove $((x + 1)) "$y" sleep 0.3 mouseup 1
    for _ in $(seq 50); do
        [ "$(wc -l <"$source_log")" -gt "$answers" ] && break
        sleep 0.1
    done
    tail -n 1 "$source_log"
}

start_source "$blank" "$special"

# The refusing button: the drag is refused and nothing starts.
answer=$(drag_to 320 220)
[ "$answer" = refused ] || fail "the refusing button answered '$answer'"
# Time for a start that should not come.
sleep 1.5
[ -e "$RECORD_LAUNCH_FILE" ] && fail "a drop on the refusing button started its program"

# The accepting button: taken as a copy; the program gets its stored parameters, then both paths.
answer=$(drag_to 120 120)
[ "$answer" = copy ] || fail "the accepting button answered '$answer'"
wait_until test -s "$RECORD_LAUNCH_FILE" || fail "the drop started nothing: $(cat "$E2E_WORK/host.log")"
mapfile -d '' -t record <"$RECORD_LAUNCH_FILE"
[ "${record[0]}" = "$E2E_WORK/work dir" ] || fail "the program ran in ${record[0]}"
arguments=("${record[@]:4}")
expected=(--stored "two words" "$blank" "$special")
[ "${#arguments[@]}" -eq 4 ] || fail "the program got ${#arguments[@]} arguments: ${arguments[*]}"
for index in 0 1 2 3; do
    [ "${arguments[$index]}" = "${expected[$index]}" ] ||
        fail "argument $index is '${arguments[$index]}', not '${expected[$index]}'"
done
rm -f "$RECORD_LAUNCH_FILE"

# A drag of nothing but a remote URL is refused by the accepting button too.
start_source "https://example.com/remote.txt"
answer=$(drag_to 120 120)
[ "$answer" = refused ] || fail "a remote URL was answered '$answer'"
sleep 1.5
[ -e "$RECORD_LAUNCH_FILE" ] && fail "a remote URL started the program"

echo "dropped files: ok"
