#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window right after start, read off the screen: the green ground, each
# button on its coloured shape with its own face colour, the captions in their
# colours, the empty portrait frame and verdict line, and the focus in the answer box.
# shellcheck disable=SC2317 # functions run through poll, expect_soon and the like
. "$(dirname "$0")/lib.sh"
skip_without_display

start_program
take_shot
keep_shot start

# x y colour what; places are the layout's twips / 15.
while read -r x y colour what; do
    expect_colour "$what" "$x" "$y" "${!colour}"
done <<'EOF'
20  200 green        ground left of the portrait frame
268 60  green        ground between Shape1 and Image1
20  400 green        ground left of the answer box
480 440 green        ground between Image2 and lblRezult
860 440 green        ground right of lblRezult
450 520 green        ground between the two ovals
800 520 green        ground right of Shape2
20  540 green        ground left of Shape3
600 400 green        ground below Image1
84  40  blue         Shape1 left of Check1
245 40  blue         Shape1 right of Check1
164 11  blue         Shape1 above Check1
164 69  blue         Shape1 below Check1
88  520 orange       Shape3 left of Check3
217 520 orange       Shape3 right of Check3
568 520 blue         Shape2 left of Check2
705 520 blue         Shape2 right of Check2
164 23  light_yellow Check1 face above its caption
164 58  light_yellow Check1 face below its caption
636 503 blue         Check2 face above its caption
636 538 blue         Check2 face below its caption
152 503 orange       Check3 face above its caption
152 538 orange       Check3 face below its caption
60  120 green        empty portrait frame, upper left
160 245 green        empty portrait frame, centre
260 370 green        empty portrait frame, lower right
70  436 white        answer box ground
516 420 white        lblRezult, upper left
624 436 white        lblRezult, centre
733 453 white        lblRezult, lower right
EOF

# x y width height colour fewest what: text drawn in its colour inside a rectangle.
while read -r x y width height colour fewest what; do
    seen=$(count_colour "$x" "$y" "$width" "$height" "${!colour}" 6)
    if [ "$seen" -ge "$fewest" ]; then
        ok "$what: $seen pixels"
    else
        fail "$what: $seen pixels in ${!colour}, expected at least $fewest"
    fi
done <<'EOF'
96  30  138 20 blue      40  Check1 caption, blue on the face
592 510 90  22 white     40  Check2 caption, white on the face
112 510 82  22 white     40  Check3 caption, white on the face
72  464 153 16 blue      40  Label1 caption
568 464 121 16 dark_blue 40  Label2 caption
EOF

seen=$(count_colour 512 416 225 41 "$white")
if [ "$seen" -eq $((225 * 41)) ]; then
    ok "lblRezult is one empty white box"
else
    fail "lblRezult: $((225 * 41 - seen)) of its pixels are not white"
fi

# Typing at once must reach the answer box. Its text cursor alone may show before.
box=(62 420 190 33)
before=$(count_dark "${box[@]}")
type_text "Lomonosov"
answer_box_has_text() { take_shot && [ "$(count_dark "${box[@]}")" -ge 60 ]; }
if poll 3 answer_box_has_text; then
    ok "typing right after start shows text in the answer box ($before dark pixels before, $(count_dark "${box[@]}") after)"
else
    fail "typing right after start: the answer box has $(count_dark "${box[@]}") dark pixels, $before before"
fi

finish
