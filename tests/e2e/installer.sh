#!/usr/bin/env bash
# The installer on a real X server: started in a directory holding the launcher's program file and
# help file with the mode 0644 an archive or compressor may leave, it shows its dialog centred with
# its hidden main window never viewable, of its own class; a new directory typed over the
# proposal, Enter, Yes to making it and OK to the final message leave both files byte-identical
# in the new directory, the program runnable, and the installer ends with status 0. Escape in a
# second run ends it with 1.
# Usage: installer.sh ARDWICK_BINARY KELVANE_BINARY
source "$(dirname "$0")/x_session.sh"
ardwick=$1
kelvane=$2
start_x 640x480

disk="$E2E_WORK/disk"
target="$E2E_WORK/installed"
mkdir "$disk"
cp "$kelvane" "$(dirname "$kelvane")/kelvane.hlp" "$disk/"
chmod 0644 "$disk/kelvane" "$disk/kelvane.hlp"
umask 022

(cd "$disk" && exec "$ardwick") >"$E2E_WORK/ardwick.log" 2>&1 &
installer=$!
E2E_PIDS+=("$installer")

# The installer's viewable top-level windows, found by its process: the host gives them no
# desktop titles to search by.
installer_windows() {
    xdotool search --onlyvisible --pid "$installer" 2>/dev/null || true
}

dialog=$(wait_for_new_window installer_windows) || fail "the setup dialog did not appear: $(cat "$E2E_WORK/ardwick.log")"
wait_active "$dialog"
screenshot "$E2E_ARTEFACTS/installer_setup.png"

# Only the dialog is viewable: the main window that owns it never is.
[ "$(installer_windows | wc -l)" -eq 1 ] || fail "more than the dialog is viewable: $(installer_windows)"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
for axis in "$X $WIDTH 640" "$Y $HEIGHT 480"; do
    set -- $axis
    offset=$(( $1 - ($3 - $2) / 2 ))
    [ "${offset#-}" -le 1 ] || fail "the dialog is not centred: at $X,$Y, size ${WIDTH}x$HEIGHT"
done

xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$target"
xdotool key Return

question=$(wait_for_new_window installer_windows "$dialog") || fail "no question about the missing directory"
wait_active "$question"
# The dialog is the installer's window in the taskbar, with the installer's class and icon; the
# question is transient for it and in no taskbar.
hints=$(xprop -id "$dialog" WM_CLASS _NET_WM_ICON _NET_WM_STATE)
grep -q 'WM_CLASS(STRING) = "ardwick", "Ardwick"' <<<"$hints" || fail "the dialog's class: $hints"
grep -q 'Icon (32 x 32)' <<<"$hints" || fail "the dialog carries no icon"
! grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$hints" || fail "the dialog is kept out of the taskbar"
hints=$(xprop -id "$question" WM_CLASS WM_TRANSIENT_FOR _NET_WM_STATE)
grep -q 'WM_CLASS(STRING) = "ardwick", "Ardwick"' <<<"$hints" || fail "the question's class: $hints"
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf 0x%x "$dialog")\$" <<<"$hints" || fail "the question: $hints"
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$hints" || fail "the question is in the taskbar: $hints"
screenshot "$E2E_ARTEFACTS/installer_question.png"
xdotool key Return

final=$(wait_for_new_window installer_windows "$dialog" "$question") || fail "no final message"
wait_active "$final"
screenshot "$E2E_ARTEFACTS/installer_final.png"
xdotool key Return

wait_until process_ended "$installer" || fail "the installer did not end after the final message"
wait "$installer" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with status $status: $(cat "$E2E_WORK/ardwick.log")"

[ -d "$target" ] || fail "the target directory was not made"
cmp "$disk/kelvane" "$target/kelvane" || fail "the program file differs"
cmp "$disk/kelvane.hlp" "$target/kelvane.hlp" || fail "the help file differs"
[ "$(ls "$target" | wc -l)" -eq 2 ] || fail "unexpected files in the target: $(ls "$target")"
[ ! -s "$E2E_WORK/ardwick.log" ] || fail "the installer wrote: $(cat "$E2E_WORK/ardwick.log")"
modes=$(stat -c %a "$target/kelvane" "$target/kelvane.hlp" | tr '\n' ' ')
[ "$modes" = "755 644 " ] || fail "installed with the modes $modes"
"$target/kelvane" --version >/dev/null || fail "the installed launcher does not run"

(cd "$disk" && exec "$ardwick") >>"$E2E_WORK/ardwick.log" 2>&1 &
installer=$!
E2E_PIDS+=("$installer")
dialog=$(wait_for_new_window installer_windows) || fail "the setup dialog did not appear a second time"
wait_active "$dialog"
xdotool key Escape
wait_until process_ended "$installer" || fail "the installer did not end on Escape"
wait "$installer" && status=0 || status=$?
[ "$status" -eq 1 ] || fail "a cancelled setup ended with status $status"
echo "installer: ok"
