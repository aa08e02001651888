#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the program meets its desktop: the window opens centred on the screen,
# frame and all; the input box and the greeting open centred over the window
# wherever it stands; and Qt's own options on the command line change nothing.
# shellcheck disable=SC2317 # functions run through poll, expect_soon and the like
. "$(dirname "$0")/lib.sh"
skip_without_display

readonly verdict=(512 416 225 41)

# frame_of WINDOW: sets frame_x, frame_y, frame_width and frame_height to the
# outer rectangle of the window on screen: its ancestor just below the root,
# which is the window manager's frame (or the window itself where none frames it).
frame_of() {
    local id=$1 parent info
    while parent=$(xwininfo -tree -id "$id" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        ! xwininfo -tree -id "$id" | grep -q 'Parent window id: .*(the root window)'; do
        id=$parent
    done
    info=$(xwininfo -id "$id") || return 1
    frame_x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    frame_y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    frame_width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    frame_height=$(echo "$info" | sed -n 's/^ *Height: *//p')
}

# half N: N/2 with its half pixel, as in -0.5.
half() {
    awk -v n="$1" 'BEGIN { printf "%.1f", n / 2 }'
}

# expect_centred WHAT X Y WIDTH HEIGHT TOLERANCE: the last frame_of rectangle has
# its centre within TOLERANCE pixels of the centre of the rectangle given.
# Centres are compared doubled, so that half pixels stay whole numbers.
expect_centred() {
    local what=$1 off_x off_y
    off_x=$((2 * frame_x + frame_width - 2 * $2 - $4))
    off_y=$((2 * frame_y + frame_height - 2 * $3 - $5))
    if [ "${off_x#-}" -le $((2 * $6)) ] && [ "${off_y#-}" -le $((2 * $6)) ]; then
        ok "$what: centre off by $(half "$off_x"),$(half "$off_y") (at most $6)"
    else
        fail "$what: frame ${frame_width}x$frame_height+$frame_x+$frame_y, centre off by half pixels $off_x,$off_y"
    fi
}

# verdict_shown: the verdict line is dark blue on the label's white.
verdict_shown() {
    take_shot && [ "$(count_colour "${verdict[@]}" "$dark_blue" 6)" -ge 30 ]
}

# The client area after a check before any draw: the start state and a verdict line.
# Sets client_signature.
show_verdict() {
    click 636 520
    poll 3 verdict_shown || fail "Check2 shows no verdict line"
    client_signature=$(region_signature 0 0 "$client_width" "$client_height")
}

echo "-- the window, centred on the available area"
start_program
read -r area_x area_y area_width area_height < <(xprop -root _NET_WORKAREA |
    sed -n 's/^_NET_WORKAREA(CARDINAL) = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
if [ -z "${area_height:-}" ]; then
    area_x=0 area_y=0
    area_width=$(xwininfo -root | sed -n 's/^ *Width: *//p')
    area_height=$(xwininfo -root | sed -n 's/^ *Height: *//p')
fi
frame_of "$main_window" || abort "cannot read the frame of the main window"
if [ "$frame_width" -gt "$client_width" ] && [ "$frame_height" -gt "$client_height" ]; then
    ok "the window manager frames the window: ${frame_width}x$frame_height around ${client_width}x$client_height"
else
    fail "no frame around the window: its outer rectangle is ${frame_width}x$frame_height"
fi
expect_centred "the framed window on the available area ${area_width}x$area_height+$area_x+$area_y" \
    "$area_x" "$area_y" "$area_width" "$area_height" 1

show_verdict
plain_signature=$client_signature
keep_shot plain

echo "-- the dialogs, over the window in the top left-hand corner"
# Asked to put the client area where the frame would then stand in the corner;
# where the frame goes depends on the gravity that the window asks for.
xdotool windowmove --sync "$main_window" $((origin_x - frame_x)) $((origin_y - frame_y))
frame_in_corner() {
    frame_of "$main_window" && [ "$frame_x" -ge 0 ] && [ "$frame_x" -le 30 ] && [ "$frame_y" -ge 0 ] && [ "$frame_y" -le 30 ]
}
poll 3 frame_in_corner || abort "the window did not move to the corner: its frame is at $frame_x,$frame_y"
read -r main_x main_y main_width main_height <<<"$frame_x $frame_y $frame_width $frame_height"
read_client_origin "$main_window"
ok "the window's frame stands at $main_x,$main_y"

# Within a pixel: halving an odd difference of sizes leaves half a pixel.
click 152 520
name_box=$(wait_for_window 'Имя' 5) || abort "Check3 opened no window titled Имя"
frame_of "$name_box"
expect_centred "the input box over the window" "$main_x" "$main_y" "$main_width" "$main_height" 1
type_text "Аня"
press_key Return
greeting=$(wait_for_window 'Тавролин' 5 "$main_window") || abort "no greeting box appeared"
frame_of "$greeting"
expect_centred "the greeting box over the window" "$main_x" "$main_y" "$main_width" "$main_height" 1
press_key Return
poll 3 window_gone "$greeting" || fail "the greeting box is still open after Return"
stop_program

echo "-- Qt's options on the command line"
start_program -platform offscreen -qwindowtitle Чужой -reverse -stylesheet /nonexistent
ok "a window titled Тавролин is on screen"
if xdotool search --all --onlyvisible --pid "$program_pid" --name 'Чужой' >/dev/null 2>&1; then
    fail "a window titled Чужой is on screen"
else
    ok "no window titled Чужой"
fi
take_shot
expect_colour "Check1 face at its left-hand place" 164 23 "$light_yellow"
expect_colour "Check3 face at its left-hand place" 152 503 "$orange"
show_verdict
keep_shot with-options
if [ "$client_signature" = "$plain_signature" ]; then
    ok "the window and its verdict line look exactly as without the options"
else
    fail "the window with Qt's options on the command line differs from the window without them (see plain.png)"
fi
stop_program

finish
