#!/bin/bash
# What a task bar reads of the game's windows (EWMH, here under openbox). The message window is
# a normal window of its own, which task bars list while it is open: transient for no window,
# of the normal type, not marked to skip the task bar, with no icon of its own (not the main
# window's hand), and modal. The hall of fame and about windows are dialogs transient for the
# main window, which task bars leave out.
source "$(dirname "$0")/lib.sh"
e2e_setup

# No total can rank, so the game ends with the message window.
write_hall_of_fame_out_of_reach

# Prints one line per property of window $1 that a task bar reads; the icon's data is left out.
task_bar_props() {
    xprop -id "$1" -notype WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE _NET_WM_ICON |
        sed 's/^\(_NET_WM_ICON\)[ =].*/\1 = (an icon)/' | grep -v '^[[:space:]]'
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

play_game
[ "$END_KIND" = message ] || fail "the game did not end with the message window"
props=$(task_bar_props "$END_WIN")
note "message window:"$'\n'"$props"
grep -q '^WM_TRANSIENT_FOR:  not found.$' <<<"$props" ||
    fail "the message window is transient for another window"
grep -q '^_NET_WM_WINDOW_TYPE = _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$props" ||
    fail "the message window is not a normal window"
grep -q '^_NET_WM_STATE = .*_NET_WM_STATE_MODAL' <<<"$props" ||
    fail "the message window is not modal"
! grep -q 'SKIP_TASKBAR' <<<"$props" || fail "the message window is kept out of the task bar"
# Openbox gives a window without an icon its own default one (a window outline); the game
# gives the message window none, not the hand of the main window.
icon_of() { xprop -id "$1" -notype _NET_WM_ICON; }
[ "$(icon_of "$END_WIN")" != "$(icon_of "$MAIN")" ] || fail "the message window has the hand icon"
close_with_return "$END_WIN" "$MSG_TITLE"
# Exit only once the main window takes clicks again, with the next game under way.
check_new_game

exit_game
