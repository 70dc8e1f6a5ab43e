#!/bin/bash
# What a task bar reads of the game's windows (EWMH, here under openbox): the hall of fame and
# about windows are dialogs transient for the main window, which task bars leave out. The
# message window, which they list, is checked where it shows (message_window.sh).
source "$(dirname "$0")/lib.sh"
e2e_setup

# Prints one line per property of window $1 that a task bar reads.
task_bar_props() {
    xprop -id "$1" -notype WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE
}

# Checks that window $1, named $2, belongs to the main window: transient for it, a dialog.
check_owned() {
    local props main_hex
    props=$(task_bar_props "$1")
    main_hex=$(printf '0x%x' "$MAIN")
    note "$2:"$'\n'"$props"
    grep -q "^WM_TRANSIENT_FOR: window id # $main_hex\$" <<<"$props" ||
        fail "the $2 is not transient for the main window"
    # The first type is the one meant; Qt adds the normal type for window managers that know no
    # other.
    grep -q '^_NET_WM_WINDOW_TYPE = _NET_WM_WINDOW_TYPE_DIALOG\b' <<<"$props" ||
        fail "the $2 is not a dialog"
}

launch
wait_turn_ready 60 || fail "the opening flash and roll did not end"

click_button "Hi Scores"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window"
check_owned "$hof" "hall of fame window"
close_hall_of_fame "$hof"

click_button About
about=$(wait_window_sized "about window" 20) || fail "no about window"
check_owned "$about" "about window"
click_middle "$about"
wait_for 20 0.1 test -z "$(wait_window_sized "about window" 0)" || fail "the about window stayed open"

exit_game
