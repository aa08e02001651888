#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, the program says so in one line and fails,
# rather than letting Qt abort with its plugin report and a core dump.
. "$(dirname "$0")/lib.sh"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" \
    >"$work/stdout" 2>"$work/stderr"
status=$?
lines=$(wc -l <"$work/stderr")

if [ "$status" -eq 124 ]; then
    fail "the program was still running after 10 s"
elif [ "$status" -eq 0 ] || [ "$status" -ge 126 ]; then
    fail "exit status $status: expected a plain failure (1 to 125), not success or a signal"
else
    ok "exit status $status"
fi
if [ "$lines" -eq 1 ] && [ -n "$(tr -d '[:space:]' <"$work/stderr")" ]; then
    ok "one line on stderr: $(cat "$work/stderr")"
else
    fail "expected one line on stderr, seen $lines:"
    cat "$work/stderr"
fi
if [ -s "$work/stdout" ]; then
    fail "nothing expected on stdout, seen:"
    cat "$work/stdout"
fi

finish
