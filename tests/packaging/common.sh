# Sourced by the packaging tests: a scratch directory removed on exit, and fail.
set -euo pipefail
WORK=$(mktemp -d /tmp/kelvane-packaging.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
unset WINDIR DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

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
