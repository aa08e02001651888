#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it, over AT-SPI: every caption, the
# verdict line and the greeting read out exactly, the answer box named by its
# label, a new verdict announced, the dialogs' buttons in the desktop's
# language, and nothing in the tree that tells which portrait is on show.

# The tree travels over an accessibility bus of its own, on a D-Bus session of its own.
if [ -z "${ACCESSIBILITY_TEST_SESSION:-}" ] && command -v dbus-run-session >/dev/null; then
    ACCESSIBILITY_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
. "$(dirname "$0")/lib.sh"
skip_without_display

# Debian's interpreter, which has the AT-SPI bindings of the set-up script.
readonly python=/usr/bin/python3
tree() { "$python" "$(dirname "$0")/atspi_tree.py" "$@" || failures=$((failures + $?)); }

if [ -z "${ACCESSIBILITY_TEST_SESSION:-}" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    abort "dbus or python3-pyatspi is missing: run scripts/setup-debian.sh"
fi

# Qt joins the accessibility bus once it is there: bring it up first.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null \
    || abort "no accessibility bus (at-spi2-core)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

wait_for_name_box() {
    wait_for_window 'Имя' 5 >/dev/null || abort "Check3 opened no window titled Имя"
}

# close_greeting: Return closes the greeting box.
close_greeting() {
    local greeting
    greeting=$(wait_for_window 'Тавролин' 5 "$main_window") || abort "no greeting box"
    press_key Return
    poll 3 window_gone "$greeting" || fail "the greeting box is still open after Return"
}

# in_language LOCALE LANGUAGE: the program runs in that locale from now on; the
# test's own tools keep theirs. The locale is built here, as the machine may lack it.
readonly real_program=$program
in_language() {
    case $1 in
    C.*) ;;
    *)
        mkdir -p "$work/locales"
        localedef -c -i "${1%%.*}" -f UTF-8 "$work/locales/$1" >/dev/null 2>&1
        [ -d "$work/locales/$1" ] || abort "cannot build the locale $1 (package locales)"
        ;;
    esac
    program="$work/in-$1"
    printf '#!/bin/sh\nexec env -u LC_ALL -u LC_MESSAGES LOCPATH=%s LANG=%s LANGUAGE=%s "%s"\n' \
        "$work/locales" "$1" "$2" "$real_program" >"$program"
    chmod +x "$program"
}

echo "-- a round on a desktop without a language of its own"
in_language C.UTF-8 ""
start_program
tree wait-for-program
tree window

click 164 40
click 156 436
type_text "Lomonosov"
click 636 520
tree verdict wrong ""

click 152 520
wait_for_name_box
tree dialog-button 'Имя' 'Cancel'
type_text "Аня"
press_key Return
tree greeting "Аня"
close_greeting

# The next check, pressed as a screen reader's user would, is announced with the name.
tree hear-verdict wrong "Аня"
tree verdict wrong "Аня"

tree walk-draws 20
stop_program

echo "-- a round on a Russian desktop"
in_language ru_RU.UTF-8 ru_RU:ru
start_program
tree wait-for-program
tree window
click 152 520
wait_for_name_box
tree dialog-button 'Имя' 'Отмена'
press_key Escape
tree greeting ""
close_greeting
click 636 520
tree verdict wrong ""
stop_program

finish
