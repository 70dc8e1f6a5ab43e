#!/bin/bash
# The message window opens centred on the screen, its frame included, every time: in games at
# each pixel ratio (1, 1.25, 1.5 and 2; at 1.5 two games, so that it shows a second time), read
# as soon as it shows and again once it has the keys, and never
# moved once mapped: the window manager maps it where it stays (a window placed before its
# frame is known, and centred again once it is, moves after it is mapped). And it
# stays above the main window it blocks, though it is a window of its own with no owner: when
# the main window is clicked on its title bar, the message window comes back above it with the
# keys (openbox keeps a modal window above the others of its program; tst_windows
# messageComesBackAboveTheMainWindow checks what the game does where a window manager does not).
# Task bars list it while it is open (EWMH): transient for no window, of the normal type, not
# marked to skip the task bar, with no icon of its own (not the main window's hand), and modal.
# MESSAGE_RATIO=<ratio> MESSAGE_GAMES=<n> runs one ratio; without them, every ratio in turn.
if [ -z "${MESSAGE_RATIO:-}" ]; then
    for run in 1:1 1.25:1 1.5:2 2:1; do
        MESSAGE_RATIO=${run%:*} MESSAGE_GAMES=${run#*:} bash "$0" || exit 1
    done
    exit 0
fi
export QT_SCALE_FACTOR=$MESSAGE_RATIO
E2E_SCREEN=$(awk -v s="$MESSAGE_RATIO" 'BEGIN { printf "%dx%d", 1024 * s, 768 * s }')
export E2E_SCREEN
source "$(dirname "$0")/lib.sh"
e2e_setup
write_hall_of_fame_out_of_reach
GAMES=${MESSAGE_GAMES:-1}
note "at ${MESSAGE_RATIO}x on a screen of $E2E_SCREEN, $GAMES games"

# Fails unless window $1's frame is centred on the screen, to a pixel and the rounding of the
# ratio; $2 says when it was read.
check_centred() {
    local l r t b screen_w screen_h dx dy tolerance
    window_geometry "$1" || fail "cannot read the message window"
    IFS=, read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')"
    [ -n "$b" ] || fail "the message window has no frame extents"
    read -r screen_w screen_h <<<"$(xwininfo -root | awk '/Width:/ { w = $NF } /Height:/ { print w, $NF }')"
    # Twice the distance between the centres, in device pixels.
    dx=$((2 * (WIN_X - l) + WIN_W + l + r - screen_w))
    dy=$((2 * (WIN_Y - t) + WIN_H + t + b - screen_h))
    tolerance=$((2 * ($(scaled 1) + 1)))
    note "game $game, $2: frame at $((WIN_X - l)),$((WIN_Y - t)), $((WIN_W + l + r))x$((WIN_H + t + b)); off centre by $dx/2,$dy/2"
    [ "${dx#-}" -le "$tolerance" ] && [ "${dy#-}" -le "$tolerance" ] ||
        fail "the message window is off centre by $dx/2, $dy/2 pixels ($2, game $game)"
}

# The frame that the window manager put window $1 in: its ancestor that is a child of the root.
frame_of() {
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$root" ]; do
        id=$parent
    done
    echo "$id"
}

# The places that frame $1 moved to after it was mapped, from the root's structure events.
moves_after_map() {
    awk -v f="$1" '
        /^[A-Za-z]+ event,/ { type = $1 }
        index($0, "window " f ",") && match($0, /\([-0-9]+,[-0-9]+\)/) {
            at = substr($0, RSTART, RLENGTH)
            if (type == "ConfigureNotify" || type == "CreateNotify") {
                if (mapped && at != place) moved = moved " " at
                place = at
            }
        }
        index($0, "window " f ",") && type == "MapNotify" { mapped = 1 }
        # Unmapped, it is taken apart: no place of the window that anyone sees.
        index($0, "window " f ",") && type == "UnmapNotify" { exit }
        END { print (mapped ? "" : "never mapped") moved }' "$E2E_TMP/structure.log"
}

stacked_above() { # window $1 above window $2 in the window manager's stacking order
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',')
    awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
        '{ for (i = 1; i <= NF; i++) { if ($i == a) ia = i; if ($i == b) ib = i } }
         END { exit !(ia && ib && ia > ib) }' <<<"$order"
}

# Fails unless a task bar lists window $1 as a window of its own, as the message window is.
check_task_bar_entry() {
    local props
    props=$(xprop -id "$1" -notype WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
    note "what a task bar reads:"$'\n'"$props"
    grep -q '^WM_TRANSIENT_FOR:  not found.$' <<<"$props" ||
        fail "the message window is transient for another window"
    grep -q '^_NET_WM_WINDOW_TYPE = _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$props" ||
        fail "the message window is not a normal window"
    grep -q '^_NET_WM_STATE = .*_NET_WM_STATE_MODAL' <<<"$props" ||
        fail "the message window is not modal"
    ! grep -q 'SKIP_TASKBAR' <<<"$props" || fail "the message window is kept out of the task bar"
    # Openbox gives a window without an icon its own default one (a window outline); the game
    # gives the message window none, not the hand of the main window.
    [ "$(xprop -id "$1" -notype _NET_WM_ICON)" != "$(xprop -id "$MAIN" -notype _NET_WM_ICON)" ] ||
        fail "the message window has the hand icon"
}

active_is() {
    [ "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(printf '0x%x' "$1")" ]
}

# Every window the window manager frames, placed, mapped and moved, as the root sees it.
stdbuf -oL xev -root -event substructure >"$E2E_TMP/structure.log" 2>&1 &
XEV_PID=$!
trap 'kill "$XEV_PID" 2>/dev/null; wait "$XEV_PID" 2>/dev/null; e2e_cleanup' EXIT
launch
wait_for 10 0.05 grep -q MapNotify "$E2E_TMP/structure.log" || fail "xev saw no window mapped"
for ((game = 1; game <= GAMES; game++)); do
    # Every category clicked in turn, round and round, until the game ends: a click that the
    # game does not take (during a roll, or on a closed category) does nothing.
    msg=
    deadline=$(($(now_ms) + 300000))
    while [ -z "$msg" ]; do
        for k in {0..12}; do
            click_caption "$k"
            msg=$(find_window "$MSG_TITLE")
            [ -n "$msg" ] && break
            sleep 0.05
        done
        game_running || fail "the game ended during game $game"
        [ "$(now_ms)" -lt "$deadline" ] || fail "game $game did not end"
    done
    frame=$(frame_of "$msg")
    check_centred "$msg" "as it showed"
    # Once OK is drawn (the window took the focus, mapped and framed), in the same place.
    wait_for 10 0.05 active_is "$msg" || fail "the message window did not take the focus"
    check_centred "$msg" "once active"

    if [ "$game" = 1 ]; then
        check_task_bar_entry "$msg"
        # The main window clicked on its title bar, which raises and activates it: the message
        # window comes back above it, with the keys.
        window_geometry "$MAIN"
        xdotool mousemove $((WIN_X + 40)) $((WIN_Y - 4)) click 1
        wait_for 10 0.05 eval 'stacked_above "$msg" "$MAIN" && active_is "$msg"' ||
            fail "the message window stayed below the main window once that was clicked"
        note "the main window clicked: the message window came back above it"
        check_centred "$msg" "after the main window was clicked"
    fi
    close_with_return "$msg" "$MSG_TITLE"
    moves=$(moves_after_map "$frame")
    if [ -n "$moves" ]; then
        cp "$E2E_TMP/structure.log" "$E2E_OUT/structure.log"
        fail "the message window's frame $frame moved after it was mapped, to$moves (game $game)"
    fi
done

# Ended as a player ends it; how fast Exit ends the game is for the other tests to time.
click_button Exit
wait_game_end 30000 || fail "the game did not end on Exit"
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Exit"
check_game_log
