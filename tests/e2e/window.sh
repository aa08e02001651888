#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window as the window manager gets it: its title, its fixed size, its
# place, no menu bar, and a clean end of the program when the user closes it.
# shellcheck disable=SC2317 # functions run through poll, expect_soon and the like
. "$(dirname "$0")/lib.sh"
skip_without_display

check_window_properties() {
    local title hints info screen width height actions

    title=$(xprop -id "$main_window" _NET_WM_NAME)
    if [ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Тавролин"' ]; then
        ok "title is Тавролин"
    else
        fail "title: expected _NET_WM_NAME \"Тавролин\", seen: $title"
    fi

    info=$(xwininfo -id "$main_window")
    width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    height=$(echo "$info" | sed -n 's/^ *Height: *//p')
    if [ "$width" = "$client_width" ] && [ "$height" = "$client_height" ]; then
        ok "client area is ${width}x$height"
    else
        fail "client area: expected ${client_width}x$client_height, seen ${width}x$height"
    fi

    hints=$(xprop -id "$main_window" WM_NORMAL_HINTS)
    if echo "$hints" | grep -q "minimum size: $client_width by $client_height" &&
        echo "$hints" | grep -q "maximum size: $client_width by $client_height"; then
        ok "minimum and maximum size are both ${client_width}x$client_height"
    else
        fail "size hints do not fix the size at ${client_width}x$client_height: $hints"
    fi

    # What the window manager makes of those hints: nothing offers a resize or maximise.
    actions=$(xprop -id "$main_window" _NET_WM_ALLOWED_ACTIONS)
    if echo "$actions" | grep -q -E '_NET_WM_ACTION_(RESIZE|MAXIMIZE)'; then
        fail "the window manager still offers to resize or maximise: $actions"
    else
        ok "the window manager offers no resize and no maximise"
    fi

    # Centred, give or take the title bar and the border that the window manager adds.
    screen=$(xwininfo -root)
    width=$(echo "$screen" | sed -n 's/^ *Width: *//p')
    height=$(echo "$screen" | sed -n 's/^ *Height: *//p')
    local off_x=$((origin_x + client_width / 2 - width / 2))
    local off_y=$((origin_y + client_height / 2 - height / 2))
    if [ "${off_x#-}" -le 32 ] && [ "${off_y#-}" -le 32 ]; then
        ok "centred on the screen (client area off by $off_x,$off_y)"
    else
        fail "not centred: the client area's centre is $off_x,$off_y from the screen's"
    fi

    # A menu bar would take the top rows of the client area; these show the green ground.
    take_shot
    keep_shot window
    local x
    for x in 60 150 260 283; do
        expect_colour "top row of the client area" "$x" 0 "$green"
        expect_colour "row below the top" "$x" 4 "$green"
    done
}

close_with_wmctrl() { wmctrl -i -c "$main_window"; }

close_with_alt_f4() {
    xdotool windowactivate --sync "$main_window" 2>/dev/null
    press_key alt+F4
}

for close in close_with_wmctrl close_with_alt_f4; do
    start_program
    if [ "$close" = close_with_wmctrl ]; then check_window_properties; fi
    "$close"
    if ! wait_for_exit 5; then
        fail "$close: the program is still running 5 s after the close"
        stop_program
    elif [ "$exit_status" -ne 0 ]; then
        fail "$close: the program ended with status $exit_status, expected 0"
        cat "$work/stderr"
    else
        ok "$close: the program ended with status 0"
    fi
done

finish
