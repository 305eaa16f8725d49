#!/usr/bin/env bash
# Installs the Debian packages that building and running the programs need and, given --tests,
# also those the tests, the checks and the packaging step need. Idempotent; run as root (or
# through sudo) on Debian 12. Waits for another package manager to let go of its lock.
# Usage: setup-debian.sh [--tests]
set -euo pipefail

# Building, running and packaging (cpack) the programs. One package a line.
build_packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  qt6-svg-dev
  libmspack-dev
  libx11-dev
  libxcb1-dev
  libxcb-ewmh-dev
  libxcb-icccm4-dev
  # the desktop icons made from the program icon (convert)
  imagemagick
  # the toolkit's X11 platform plugin and the SVG image plugin, at run time
  qt6-qpa-plugins
  libqt6svg6
  # cpack's Debian package: the library dependencies found by dpkg-shlibdeps
  dpkg-dev
  file
)

# The tests, the benchmarks and the checks of scripts/run-tests.sh. One package a line.
test_packages=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libinih-dev
  # the formatting check (scripts/check-format.sh)
  clang-format-14
  # the static checks: clang-tidy over the C++ sources, shellcheck over the shell scripts
  clang-tidy-14
  shellcheck
  # fixtures: PE resources, ICO images, SZDD archives, resource cross-checks
  binutils-mingw-w64-x86-64
  binutils-mingw-w64-i686
  mscompress
  icoutils
  # end-to-end runs on a real X server, each with a session bus of its own
  xvfb
  openbox
  xdotool
  x11-utils
  x11-apps
  xauth
  fonts-dejavu-core
  dbus-daemon
  # reading the cursor the X server shows at the pointer
  libxfixes-dev
  # the accessibility end-to-end test: the desktop's accessibility bus and its Python client
  at-spi2-core
  python3-pyatspi
  # reading a field back through the clipboard
  xclip
  # keys of their own for the letters beyond ASCII that the tests type
  x11-xserver-utils
  # the window managers the desktop objects are tried under, and a tool to switch workspaces
  i3-wm
  fluxbox
  icewm
  xfwm4
  wmctrl
  # a desktop notification service, which the end-to-end runs start on a private session bus to
  # receive the notification of a failed start
  dunst
  # a compositing window manager the owned windows are tried under (run as an X11 manager)
  mutter
  # the desktop's icon theme, for programs that carry no icon of their own
  hicolor-icon-theme
  adwaita-icon-theme
  valgrind
  # the checking build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer
  # (their runtimes are in libclang-rt-14-dev), and llvm-symbolizer for readable reports
  clang-14
  libclang-rt-14-dev
  llvm-14
  # installing and packaging: man pages, desktop entries, the Debian package's checks
  man-db
  groff-base
  desktop-file-utils
  lintian
  # starting the written autostart entry as GLib (gio launch) and systemd's generator do
  libglib2.0-bin
  systemd
)

packages=("${build_packages[@]}")
case ${1:-} in
--tests) packages+=("${test_packages[@]}") ;;
"") ;;
*) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Another apt or an unattended upgrade may hold the lock: wait up to five minutes for it.
apt_options=(-o DPkg::Lock::Timeout=300)
for attempt in 1 2 3 4 5 6; do
  "${sudo_cmd[@]}" apt-get "${apt_options[@]}" update && break
  ((attempt < 6)) || exit 1
  echo "setup-debian: apt-get update failed; trying again in 30 seconds" >&2
  sleep 30
done
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y --no-install-recommends \
  "${missing[@]}"
