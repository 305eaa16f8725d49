# shellcheck shell=bash
# Sourced by the packaging tests: a scratch directory removed on exit, holding the test's own home
# and XDG folders (the data folders hold nothing of the machine's); no display, session bus or
# gvfs; and fail.
set -euo pipefail
WORK=$(mktemp -d /tmp/kelvane-packaging.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
unset WINDIR DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER XDG_CURRENT_DESKTOP AT_SPI_BUS_ADDRESS
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/runtime" XDG_DATA_DIRS="$WORK/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"
# Nothing here needs a bus: the address names a socket that is not there.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus" GIO_USE_VFS=local GVFS_DISABLE_FUSE=1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Both programs of an installed tree answer --version without a display.
check_versions() {
    local bin=$1 version=$2 program
    for program in kelvane ardwick; do
        [ "$("$bin/$program" --version)" = "$program $version" ] || fail "$program --version from $bin"
    done
}
