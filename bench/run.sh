#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the quiz and its benchmark in release mode, runs the benchmark on an
# Xvfb server of its own and prints each figure beside its target.
#
# bench/run.sh [BUILD_DIR]     (default: build/bench)
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/bench}"
start_runs=30

scripts/setup-debian.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavrolin bare_window quiz_bench start_probe >/dev/null

work="$(mktemp -d)"
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# -displayfd: the server picks a free display and writes its number once it
# accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

echo "bench: start-up and memory, $start_runs runs of each program..." >&2
"$build/bench/start_probe" "$start_runs" "$build/bench/bare_window" "$build/tavrolin" >"$work/rows"
echo "bench: creation, draw and check..." >&2
if ! "$build/bench/quiz_bench" >>"$work/rows" 2>"$work/quiz_bench.log"; then
    cat "$work/quiz_bench.log" >&2
    exit 1
fi

cpu="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
qt="$(sed -n 's/^Qt6Core_DIR:PATH=//p' "$build/CMakeCache.txt" | head -n 1)"
qt="$(cat "$qt"/Qt6CoreConfigVersion*.cmake 2>/dev/null | sed -n 's/.*PACKAGE_VERSION "\([0-9.]*\)".*/\1/p' | head -n 1)"
. /etc/os-release
echo
echo "Machine: $cpu, $(nproc) cores, $PRETTY_NAME, Qt ${qt:-?}; X server: Xvfb (no window manager)"
echo
# Rows come as figure, median, spread, target, verdict; the spread goes last.
awk -F '\t' '
    function remember(r, a, b, c, d, e) {
        cell[r, 1] = a; cell[r, 2] = b; cell[r, 3] = c; cell[r, 4] = d; cell[r, 5] = e
        for (i = 1; i <= 4; i++) if (length(cell[r, i]) > width[i]) width[i] = length(cell[r, i])
    }
    function rule(w, s) { s = ""; while (length(s) < w) s = s "-"; return s }
    BEGIN { remember(0, "figure", "median", "target", "verdict", "spread") }
    { remember(NR, $1, $2, $4, $5, $3) }
    END {
        format = "%-" width[1] "s  %" width[2] "s  %-" width[3] "s  %-" width[4] "s  %s\n"
        for (r = 0; r <= NR; r++) {
            printf format, cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4], cell[r, 5]
            if (r == 0)
                printf format, rule(width[1]), rule(width[2]), rule(width[3]), rule(width[4]), rule(6)
        }
    }' "$work/rows"
