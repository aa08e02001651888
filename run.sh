#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the quiz and opens its window.
set -eu
cd "$(dirname "$0")"
scripts/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tavrolin
exec build/release/tavrolin
