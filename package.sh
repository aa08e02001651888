#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds the Debian package from the release build.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --target package
