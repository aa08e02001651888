#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, or where the display cannot be reached,
# the program says so in one line that names what it tried and fails with
# status 1, rather than letting Qt abort with its plugin report and a core dump.
. "$(dirname "$0")/lib.sh"

# A display number with no server behind it, locally or over TCP.
number=""
for candidate in $(seq 987 999); do
    xdpyinfo -display ":$candidate" >/dev/null 2>&1 && continue
    xdpyinfo -display "127.0.0.1:$candidate" >/dev/null 2>&1 && continue
    number=$candidate
    break
done
[ -n "$number" ] || abort "every display from :987 to :999 has a server"

# expect_one_line WHAT NAMED VARIABLE=VALUE...: started with only these display
# variables, the program writes one line on stderr, holding NAMED, and ends with status 1.
expect_one_line() {
    local what=$1 named=$2 status lines
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 10 "$program" \
        >"$work/stdout" 2>"$work/stderr"
    status=$?
    lines=$(wc -l <"$work/stderr")

    if [ "$status" -eq 1 ]; then
        ok "$what: exit status 1"
    elif [ "$status" -eq 124 ]; then
        fail "$what: the program was still running after 10 s"
    else
        fail "$what: exit status $status, expected 1 (128 and above: ended by a signal)"
    fi
    if [ "$lines" -eq 1 ] && grep -q -F -- "$named" "$work/stderr"; then
        ok "$what: one line on stderr: $(cat "$work/stderr")"
    else
        fail "$what: expected one line on stderr naming $named, seen $lines:"
        cat "$work/stderr"
    fi
    if [ -s "$work/stdout" ]; then
        fail "$what: nothing expected on stdout, seen:"
        cat "$work/stdout"
    fi
}

expect_one_line "no display variable set" "DISPLAY"
expect_one_line "no server at the display" ":$number" "DISPLAY=:$number"
expect_one_line "connection refused" "127.0.0.1:$number" "DISPLAY=127.0.0.1:$number"
expect_one_line "no such platform plugin" "nosuchplatform" "QT_QPA_PLATFORM=nosuchplatform"

finish
