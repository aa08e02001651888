#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three buttons used as a person would, once with the mouse and once with
# the keyboard alone: a portrait draw, typing an answer, the check with its
# verdict line, and the name entry with its greeting box; then a run of draws,
# each at its own time of day.
# shellcheck disable=SC2317 # functions run through poll, expect_soon and the like
. "$(dirname "$0")/lib.sh"
skip_without_display

# Rectangles, x y width height: the portrait frame, the answer box inside its
# border, and the verdict line.
readonly frame=(40 96 241 297) answer=(62 420 190 33) verdict=(512 416 225 41)

# A portrait covers the whole frame; before the first draw it is all green.
portrait_shown() {
    [ "$(count_colour "${frame[@]}" "$green")" -lt $((241 * 297 / 100)) ]
}

# Text in the answer box; its text cursor alone stays below this.
answer_shown() {
    [ "$(count_dark "${answer[@]}")" -ge 60 ]
}

# The verdict line is dark blue on the label's white.
verdict_shown() {
    [ "$(count_colour "${verdict[@]}" "$dark_blue" 6)" -ge 30 ]
}

verdict_empty() {
    [ "$(count_colour "${verdict[@]}" "$white")" -eq $((225 * 41)) ]
}

# shot_then COMMAND...: takes a fresh screenshot and asks COMMAND about it.
shot_then() { take_shot && "$@"; }

# expect_soon WHAT COMMAND...: waits up to 3 s for COMMAND to hold on the screen.
expect_soon() {
    local what=$1
    shift
    if poll 3 shot_then "$@"; then
        ok "$what"
    else
        fail "$what: not seen within 3 s"
    fi
}

# expect_now WHAT COMMAND...: COMMAND holds on the current screenshot.
expect_now() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}

# expect_raised BUTTON...: a raised button shows its face colour above and below its caption.
expect_raised() {
    local button x above below face
    for button in "$@"; do
        case $button in
        Check1) x=164 above=23 below=58 face=$light_yellow ;;
        Check2) x=636 above=503 below=538 face=$blue ;;
        Check3) x=152 above=503 below=538 face=$orange ;;
        esac
        expect_colour "$button face" "$x" "$above" "$face"
        expect_colour "$button face" "$x" "$below" "$face"
    done
}

# wait_for_greeting: the input box gives way to the greeting box; sets greeting.
wait_for_greeting() {
    if greeting=$(wait_for_window 'Тавролин' 5 "$main_window"); then
        ok "the greeting box, titled Тавролин, appears"
    else
        fail "no greeting box titled Тавролин appeared"
    fi
    if poll 3 window_gone "$name_box"; then
        ok "the input box has closed"
    else
        fail "the input box is still open"
    fi
}

close_greeting() {
    press_key Return
    if poll 3 window_gone "$greeting"; then
        ok "Return closes the greeting box"
    else
        fail "the greeting box is still open after Return"
    fi
    if program_running && ! window_gone "$main_window"; then
        ok "the main window is still there"
    else
        abort "the main window has gone with the greeting box"
    fi
}

echo "-- with the mouse"
start_program

# A check before any draw already gives a verdict line.
type_text "Lomonosov"
expect_soon "typing at start shows text in the answer box" answer_shown
click 636 520
expect_soon "Check2 before any draw shows a verdict line" verdict_shown

click 164 40
expect_soon "Check1 shows a portrait in the frame" portrait_shown
while read -r x y; do
    expect_not_colour "portrait reaching the frame's corner" "$x" "$y" "$green"
done <<'EOF'
42  98
278 98
42  390
278 390
EOF
expect_now "the draw empties the answer box" [ "$(count_dark "${answer[@]}")" -le 20 ]
expect_now "the draw empties the verdict line" verdict_empty
expect_raised Check1 Check2 Check3

# The focus stays on Check1: typing does not reach the answer box.
type_text "abc"
sleep 0.5
take_shot
expect_now "typing after the draw leaves the answer box empty" [ "$(count_dark "${answer[@]}")" -le 20 ]

click 156 436
type_text "Lomonosov"
expect_soon "typing after a click into the answer box shows text" answer_shown
click 636 520
expect_soon "Check2 shows the verdict line" verdict_shown
keep_shot after-check
expect_now "the portrait stays after the check" portrait_shown
expect_now "the answer stays after the check" answer_shown
expect_raised Check1 Check2 Check3
verdict_without_name=$(region_signature "${verdict[@]}")

click 152 520
if name_box=$(wait_for_window 'Имя' 5); then
    ok "Check3 opens the input box titled Имя"
else
    abort "Check3 opened no window titled Имя"
fi
take_shot
expect_colour "Check3, raised while the input box is open" 152 503 "$orange"
type_text "Аня"
press_key Return
wait_for_greeting
close_greeting

take_shot
keep_shot after-greeting
expect_raised Check1 Check2 Check3
expect_now "the portrait stays after the name entry" portrait_shown
expect_now "the verdict line on show is unchanged by the name entry" \
    [ "$(region_signature "${verdict[@]}")" = "$verdict_without_name" ]

# The next check writes the name into the verdict line.
verdict_changed() {
    verdict_shown && [ "$(region_signature "${verdict[@]}")" != "$verdict_without_name" ]
}
click 636 520
expect_soon "the next check shows a verdict line with the name in it" verdict_changed

stop_program

echo "-- a run of draws"
# Only the text cursor, if anything, in the answer box.
answer_empty() {
    [ "$(count_dark "${answer[@]}")" -le 20 ]
}
start_program
portraits=()
for _ in 1 2 3 4 5 6; do
    click 156 436
    type_text "Lomonosov"
    poll 3 shot_then answer_shown || abort "typing into the answer box shows no text"
    # The draw empties the answer box as it shows the portrait: once the box
    # is empty, the portrait on screen is that draw's.
    click 164 40
    poll 3 shot_then answer_empty || abort "Check1 did not empty the answer box"
    portraits+=("$(region_signature "${frame[@]}")")
done
different=$(printf '%s\n' "${portraits[@]}" | sort -u | wc -l)
# Fifteen portraits drawn six times: all alike once in 760000 runs.
if [ "$different" -ge 2 ]; then
    ok "six draws at their own times show $different different portraits"
else
    fail "six draws at their own times all show the same portrait"
fi
stop_program

echo "-- with the keyboard"
start_program
# Tab order: the answer box, Check1, Check2, Check3.
press_key Tab space
expect_soon "Tab, Space: Check1 shows a portrait" portrait_shown
press_key shift+Tab
type_text "Lomonosov"
expect_soon "Shift+Tab back to the answer box, typing shows text" answer_shown
press_key Tab Tab space
expect_soon "Tab, Tab, Space: Check2 shows the verdict line" verdict_shown
press_key Tab space
if name_box=$(wait_for_window 'Имя' 5); then
    ok "Tab, Space: Check3 opens the input box"
else
    abort "Tab, Space on Check3 opened no window titled Имя"
fi
# Cancelling is no failure: the empty name is greeted all the same.
press_key Escape
wait_for_greeting
close_greeting
# Check3 holds the focus now, and how a focused button looks is the style's affair.
take_shot
expect_raised Check1 Check2

finish
