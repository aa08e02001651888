#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's pictures as the screen shows them at start: the backpack in the
# top-left corner at its own size, the calendar icon with its transparent
# corners, the collage cut off by the right edge, and no portrait yet.
. "$(dirname "$0")/lib.sh"
skip_without_display

# expect_count WHAT SEEN LOWEST HIGHEST
expect_count() {
    if [ "$2" -ge "$3" ] && [ "$2" -le "$4" ]; then
        ok "$1: $2"
    else
        fail "$1: $2, expected $3 to $4"
    fi
}

# green_pixels X Y WIDTH HEIGHT
green_pixels() { count_colour "$1" "$2" "$3" "$4" "$green"; }

start_program
take_shot

# The background picture: one icon image of at most 80 x 80, unscaled, at 0,0.
expect_count "non-green pixels of the background picture within 5..40, 5..40" \
    $((36 * 36 - $(green_pixels 5 5 36 36))) 300 $((36 * 36))
while read -r x y; do
    expect_colour "ground beyond the background picture" "$x" "$y" "$green"
done <<'EOF_POINTS'
84 4
84 78
20 84
60 84
5  92
EOF_POINTS

# Image2, 312,408 129 x 73: the icon stretched, its transparent corners on the green.
while read -r x y; do
    expect_colour "transparent corner of Image2" "$x" "$y" "$green"
done <<'EOF_POINTS'
313 409
440 409
313 480
440 480
EOF_POINTS
expect_not_colour "middle of Image2" 376 445 "$green"
expect_count "non-green pixels of Image2" $((129 * 73 - $(green_pixels 312 408 129 73))) $((129 * 73 / 3)) $((129 * 73))

# Image1, 288,0 604 x 393, three columns wider than the room to the right edge.
expect_count "green pixels in Image1's left column" "$(green_pixels 288 0 1 393)" 0 0
expect_count "green pixels in the last client column, x = 888, beside Image1" "$(green_pixels 888 0 1 393)" 0 0
expect_count "green pixels in Image1's top row" "$(green_pixels 288 0 601 1)" 0 0
expect_count "green pixels in Image1's bottom row" "$(green_pixels 288 392 601 1)" 0 0
expect_colour "ground left of Image1" 286 200 "$green"
expect_colour "ground below Image1" 600 395 "$green"

# No portrait until the first draw: the portrait frame, 40,96 241 x 297, is all ground.
expect_count "green pixels of the empty portrait frame" "$(green_pixels 40 96 241 297)" $((241 * 297)) $((241 * 297))

finish
