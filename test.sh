#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test headless, twice:
# a release build and a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# `./test.sh release` or `./test.sh sanitize` runs one of the two.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh
builds="${1:-release sanitize}"

# The tests of the real program need an X server with a window manager.
# -displayfd: the server picks a free display and writes its number once it
# accepts clients.
work="$(mktemp -d)"
wm=""
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "test.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!

for build in $builds; do
    case "$build" in
    release | sanitize) ;;
    *) echo "test.sh: unknown build '$build' (release, sanitize)" >&2; exit 2 ;;
    esac
    echo "== $build build"
    cmake --preset "$build" >/dev/null
    cmake --build --preset "$build"
    ctest --preset "$build"
done
