#!/usr/bin/env bash
# The programs as a screen reader sees them, over a real accessibility bus: the launcher's desktop
# buttons, the manager's icon and dialog, Browse's open dialog and its lists, and the quit
# question, with the focus followed through clicks, Tab, Shift+Tab, F2 and mnemonics; then the
# installer's setup dialog.
# Usage: accessibility.sh KELVANE_BINARY ARDWICK_BINARY
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/launcher_windows.sh"
source "$(dirname "$0")/accessibility_bus.sh"
kelvane=$(realpath "$1")
ardwick=$(realpath "$2")
reader=(/usr/bin/python3 "$(dirname "$0")/accessibility_tree.py")
start_x
start_accessibility_bus

export WINDIR="$E2E_WORK/windir"
mkdir -p "$WINDIR"
cat >"$WINDIR/kelvane.ini" <<EOF
[Applications]
App1=/bin/sleep 1
Title1=Sleeper
ButtonX1=100
ButtonY1=100
App2=/bin/true
Title2=True
ButtonX2=200
ButtonY2=100
EOF

# Browse's open dialog starts in the launcher's working directory.
mkdir -p "$E2E_WORK/programs/tools"
touch "$E2E_WORK/programs/editor.exe"
(cd "$E2E_WORK/programs" && exec "$kelvane") >"$E2E_WORK/kelvane.log" 2>&1 &
launcher=$!
E2E_PIDS+=("$launcher")
wait_for 'x == 100 && y == 100 && w == 42 && h == 42' >/dev/null
wait_for 'y > 380 && h < 100' >/dev/null
"${reader[@]}" launcher "$launcher" || fail "the launcher as read: $(cat "$E2E_WORK/kelvane.log")"
kill "$launcher"

(cd "$(dirname "$kelvane")" && exec "$ardwick") >"$E2E_WORK/ardwick.log" 2>&1 &
installer=$!
E2E_PIDS+=("$installer")
"${reader[@]}" installer "$installer" || fail "the installer as read: $(cat "$E2E_WORK/ardwick.log")"
kill "$installer"
echo "accessibility: ok"
