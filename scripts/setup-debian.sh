#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing need.
# Does nothing when they are all present; uses sudo when not run as root.
set -eu

packages="
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev qt6-translations-l10n
    libturbojpeg0-dev
    fonts-paratype fonts-urw-base35
    libxcb1-dev
    xvfb xauth openbox xdotool wmctrl imagemagick x11-utils
    dbus at-spi2-core python3-pyatspi locales
    icoutils binutils-mingw-w64-x86-64 llvm
    dpkg-dev file lintian appstream desktop-file-utils man-db groff-base
"

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi
echo "setup: installing$missing"
$as_root apt-get update -qq
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
