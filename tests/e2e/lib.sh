# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the tests that run the real program on an X display and use it
# as a person would: the mouse and the keyboard in, the screen's pixels out.
# Places are pixels of the main window's client area; colours are "r,g,b".
# A script sources this file, then calls skip_without_display and start_program,
# makes its checks and ends with finish.

program=${1:?usage: $0 PROGRAM}
test_name=$(basename "$0" .sh)
work=$(mktemp -d)
shot="$work/shot.png"
program_pid=""
failures=0

readonly client_width=889 client_height=565

# The window's colours as the screen shows them (the layout writes 0x00BBGGRR).
# shellcheck disable=SC2034 # used by the scripts that source this file
readonly green="0,255,0" blue="0,0,255" dark_blue="0,0,192" orange="255,128,0" \
    light_yellow="255,255,128" white="255,255,255"

# ctest reports this exit code as a skipped test (SKIP_RETURN_CODE in CMakeLists.txt).
readonly skip_code=77

skip_without_display() {
    if [ -z "${DISPLAY:-}" ]; then
        echo "skipped: no X display (DISPLAY is not set)"
        exit "$skip_code"
    fi
}

cleanup() {
    stop_program
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

ok() { echo "ok: $*"; }

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Ends the script; on a failure the last screenshot stays beside the test for a look.
finish() {
    if [ "$failures" -gt 0 ]; then
        [ -f "$shot" ] && cp "$shot" "$test_name-failed.png" && echo "screen at the failure: $PWD/$test_name-failed.png"
        echo "$failures check(s) failed"
        exit 1
    fi
    exit 0
}

# Gives up at once: the checks after this one would only repeat the fault.
abort() {
    fail "$*"
    finish
}

# poll TIMEOUT_SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
poll() {
    local tries=$(($1 * 10))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# Windows with this exact title that are on screen and belong to the program.
program_windows() {
    xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null
}

# wait_for_window TITLE [TIMEOUT_SECONDS [EXCEPT_ID]]: prints the id of a new window with that title.
wait_for_window() {
    local title=$1 timeout=${2:-5} except=${3:-} tries id
    tries=$((timeout * 10))
    while [ "$tries" -gt 0 ]; do
        for id in $(program_windows "$title"); do
            [ "$id" = "$except" ] || { echo "$id"; return 0; }
        done
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

window_gone() {
    ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Sets origin_x, origin_y: the screen place of the window's client area.
read_client_origin() {
    local info
    info=$(xwininfo -id "$1") || return 1
    origin_x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    origin_y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
}

# An ended program stays a zombie until it is waited for, so kill -0 cannot tell.
program_running() {
    local state
    [ -n "$program_pid" ] && [ -r "/proc/$program_pid/stat" ] || return 1
    read -r _ _ state _ <"/proc/$program_pid/stat" 2>/dev/null || return 1
    [ "$state" != Z ]
}

# start_program [ARGUMENT...]: starts the program and waits until its main
# window is shown and painted; sets main_window and the client origin.
# shellcheck disable=SC2120 # most scripts start it without arguments
start_program() {
    "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
    program_pid=$!
    if ! main_window=$(wait_for_window 'Тавролин' 10); then
        cat "$work/stderr"
        abort "the main window did not appear"
    fi
    read_client_origin "$main_window" || abort "cannot read the place of the main window"
    # The green ground left of the portrait frame shows once the window has painted.
    poll 5 shows_colour 20 200 "$green" || abort "the main window shows no green background"
    park_pointer
}

# wait_for_exit TIMEOUT_SECONDS: sets exit_status once the program has ended.
wait_for_exit() {
    poll "$1" eval '! program_running' || return 1
    wait "$program_pid"
    # shellcheck disable=SC2034 # read by the caller
    exit_status=$?
    program_pid=""
}

stop_program() {
    if program_running; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    program_pid=""
}

# Takes a screenshot of the client area, as the screen shows it, into $shot.
take_shot() {
    import -window root -crop "${client_width}x${client_height}+${origin_x}+${origin_y}" +repage "$shot"
}

# Keeps the current screenshot beside the test under NAME.png.
keep_shot() {
    cp "$shot" "$1.png"
}

# pixel X Y: the colour at X,Y of the current screenshot.
pixel() {
    convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+0.5)],%[fx:int(255*p{$1,$2}.g+0.5)],%[fx:int(255*p{$1,$2}.b+0.5)]" info:
}

# same_colour A B [TOLERANCE]: true when each channel differs by at most TOLERANCE.
same_colour() {
    local tolerance=${3:-3} r1 g1 b1 r2 g2 b2 difference
    IFS=, read -r r1 g1 b1 <<<"$1"
    IFS=, read -r r2 g2 b2 <<<"$2"
    for difference in $((r1 - r2)) $((g1 - g2)) $((b1 - b2)); do
        [ "${difference#-}" -le "$tolerance" ] || return 1
    done
}

# shows_colour X Y COLOUR: takes a fresh screenshot and tests one pixel.
shows_colour() {
    take_shot && same_colour "$(pixel "$1" "$2")" "$3"
}

# expect_colour WHAT X Y COLOUR: checks one pixel of the current screenshot.
expect_colour() {
    local seen
    seen=$(pixel "$2" "$3")
    if same_colour "$seen" "$4"; then
        ok "$1 at $2,$3 is $4"
    else
        fail "$1 at $2,$3: expected $4, seen $seen"
    fi
}

# expect_not_colour WHAT X Y COLOUR
expect_not_colour() {
    local seen
    seen=$(pixel "$2" "$3")
    if same_colour "$seen" "$4" 24; then
        fail "$1 at $2,$3: expected anything but $4, seen $seen"
    else
        ok "$1 at $2,$3 is $seen, not $4"
    fi
}

# count_colour X Y W H COLOUR [FUZZ%]: pixels of that colour in the rectangle.
count_colour() {
    convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage -alpha off -fuzz "${6:-4}%" \
        -transparent "rgb($5)" -alpha extract -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

# count_dark X Y W H: pixels darker than mid-grey in the rectangle, as text draws them.
count_dark() {
    convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# region_signature X Y W H: a digest of the rectangle's pixels, to tell whether it changed.
region_signature() {
    convert "$shot" -crop "${3}x${4}+${1}+${2}" +repage -format '%#' info:
}

# The screen place of a client-area place.
screen_x() { echo $((origin_x + $1)); }
screen_y() { echo $((origin_y + $1)); }

# move_pointer X Y: to a client-area place. --sync would wait for ever for a move
# to where the pointer already is.
move_pointer() {
    # getmouselocation sets SCREEN and WINDOW as well.
    # shellcheck disable=SC2034
    local x y X Y SCREEN WINDOW
    x=$(screen_x "$1")
    y=$(screen_y "$2")
    eval "$(xdotool getmouselocation --shell)"
    if [ "$X" != "$x" ] || [ "$Y" != "$y" ]; then
        xdotool mousemove --sync "$x" "$y"
    fi
}

# Moves the pointer to a bare spot of the window, so that no hover look or tooltip is on show.
park_pointer() {
    move_pointer 450 540
}

# click X Y: a left click at a client-area place, the pointer parked after it.
click() {
    move_pointer "$1" "$2"
    xdotool click 1
    park_pointer
}

type_text() {
    xdotool type --delay 30 "$1"
}

press_key() {
    xdotool key --clearmodifiers "$@"
}
