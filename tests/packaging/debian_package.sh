#!/usr/bin/env bash
# `cpack -G DEB` makes kelvane_VERSION_ARCH.deb: package kelvane at the project's version, its
# library dependencies found by dpkg-shlibdeps, every file under /usr, no lintian errors or
# warnings, the copyright file machine-readable and granting the MIT licence. It is
# unpacked into a scratch root with dpkg -x (installing it for real would change the machine
# running the tests), and both programs answer --version from there.
# Usage: debian_package.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
build=$1 version=$2

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
package="$WORK/package/kelvane_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no package $package: $(ls "$WORK/package")"

[ "$(dpkg-deb -f "$package" Package)" = kelvane ] || fail "the package is not named kelvane"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libmspack0 libx11-6 libc6; do
    [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done

dpkg-deb -c "$package" >"$WORK/contents"
awk '{ print $6 }' "$WORK/contents" | grep -v '^\./usr/' && fail "files outside /usr"
for file in usr/bin/kelvane usr/bin/ardwick usr/share/kelvane/kelvane.hlp usr/share/applications/kelvane.desktop \
            usr/share/icons/hicolor/256x256/apps/kelvane.png usr/share/man/man1/kelvane.1.gz \
            usr/share/doc/kelvane/copyright usr/share/doc/kelvane/changelog.gz; do
    grep -q " \./$file\$" "$WORK/contents" || fail "the package lacks /$file"
done
awk '{ print $2 }' "$WORK/contents" | grep -v '^root/root$' && fail "files not owned by root"

lintian "$package" >"$WORK/lintian.log" 2>&1 || true
grep -E '^(E|W):' "$WORK/lintian.log" && fail "lintian reports errors or warnings"

dpkg -x "$package" "$WORK/root"
# The copyright file in Debian's machine-readable format, granting the MIT (Expat) licence.
copyright="$WORK/root/usr/share/doc/kelvane/copyright"
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not in the machine-readable format"
grep -qx "License: Expat" "$copyright" || fail "the copyright file names no MIT (Expat) licence"
check_versions "$WORK/root/usr/bin" "$version"
echo "debian package: ok"
