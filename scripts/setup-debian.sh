#!/usr/bin/env bash
# Installs every Debian package that building, testing and the end-to-end runs need.
# Idempotent; run as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  # the formatting check (scripts/check-format.sh)
  clang-format-14
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  libinih-dev libmspack-dev libx11-dev libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev
  # fixtures: PE resources, ICO images, SZDD archives, resource cross-checks
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 imagemagick mscompress icoutils
  # end-to-end runs on a real X server
  xvfb openbox xdotool x11-utils x11-apps xauth fonts-dejavu-core
  # the accessibility end-to-end test: a session bus, the desktop's accessibility bus and its
  # Python client, and gdbus to switch accessibility on
  dbus at-spi2-core python3-pyatspi libglib2.0-bin
  # reading a field back through the clipboard
  xclip
  # keys of their own for the letters beyond ASCII that the tests type
  x11-xserver-utils
  # the window managers the desktop objects are tried under, and a tool to switch workspaces
  i3-wm fluxbox icewm xfwm4 wmctrl
  # the desktop's icon theme, for programs that carry no icon of their own
  hicolor-icon-theme adwaita-icon-theme
  valgrind
  # the checking build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer
  # (their runtimes are in libclang-rt-14-dev), and llvm-symbolizer for readable reports
  clang-14 libclang-rt-14-dev llvm-14
  # installing and packaging: man pages, desktop entries, the Debian package and its checks
  man-db groff-base desktop-file-utils dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
