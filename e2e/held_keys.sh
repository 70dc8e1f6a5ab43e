#!/bin/bash
# A key held down acts once, as X delivers it. The test's own X server repeats a held key as a
# desktop set to repeat fast does (`xset r rate 250 30`: first after 250 ms, then 30 times a
# second), and each key is held by xdotool keydown and keyup past that delay: a die key holds
# its die (not back again), R rolls once, ↓ moves the focus one step, and Enter on the last
# open category opens the name prompt, which its repeats leave open: the name then typed there
# (a held letter repeating in it, as on any desktop) enters the hall of fame, not the prompt's
# default, and the Enter that confirms it, held, leaves the hall of fame open.
# With E2E_ORCA=1 the screen reader Orca listens, in a session of its own: Qt then hands each
# key to it first and delivers a copy later, without the moment it was pressed.
source "$(dirname "$0")/lib.sh"
E2E_XVFB_ARGS="-ardelay 250 -arinterval 33"
e2e_setup
if [ "${E2E_ORCA:-}" = 1 ]; then
    trap 'end_session; e2e_cleanup' EXIT
    start_session_buses
    start_orca
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    note "Orca is on"
fi

# Every total ranks (the tenth entry is 0, Chance alone scores 5), so the game ends with the
# name prompt.
entries=()
for i in {1..10}; do
    entries+=("Rank $i" $((10 - i)))
done
write_hall_of_fame "${entries[@]}"
PLAYER='Held Keys'

launch
wait_turn_ready 60 || fail "the opening flash and roll did not end"
timeout 10 xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1

# Holds key $1 for $2 seconds: past 0.25 s, it repeats.
hold() {
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

lamp() {
    cut -d' ' -f"$1" <<<"${SEEN[lamps]}"
}

# A die key. The next key, 1, is handled after every repeat of 3: once it shows, so does 3.
hold 3 0.7
xdotool key 1
wait_for 20 0.1 eval 'look_main && [ "$(lamp 1)" = held ]' || fail "key 1 did not hold die 1"
[ "$(lamp 3)" = held ] || fail "die 3 held down did not end held: ${SEEN[lamps]}"
note "a held 3 held die 3 once"

# R, held past the end of its roll.
xdotool keydown r
wait_for 60 0.1 eval 'look_main && [ "${SEEN[roll]}" = 2 ]' || {
    xdotool keyup r
    fail "R did not roll: ${SEEN[roll]:-unread}"
}
rolled=${SEEN[dice]}
sleep 1.5 # dozens of repeats
xdotool keyup r
xdotool key 1
wait_for 60 0.1 eval 'look_main && { [ "$(lamp 1)" = free ] || [ "${SEEN[roll]}" != 2 ]; }' ||
    fail "key 1 did not free die 1: ${SEEN[lamps]:-unread}"
[ "${SEEN[roll]}" = 2 ] && [ "${SEEN[dice]}" = "$rolled" ] ||
    fail "R held down rolled again: roll ${SEEN[roll]}, dice ${SEEN[dice]} after $rolled"
note "a held R rolled once"

# ↓: the first press shows the focus on Ones, the held one moves it to Twos, Enter scores it.
# X stamps each key with the moment the server handles it: a press handled in the millisecond of
# the release before it would be a repeat to the game, as it is to Qt, so a key pressed again
# waits a moment (a busy server could otherwise handle both in one).
xdotool key Down
sleep 0.3
hold Down 0.7
xdotool key Return
closed="open closed open open open open open open open open open open open"
wait_for 60 0.1 eval 'look_main && [[ "${SEEN[captions]}" == *closed* ]]' ||
    fail "Enter scored nothing: ${SEEN[captions]:-unread}"
[ "${SEEN[captions]}" = "$closed" ] ||
    fail "↓ held down did not move one step: Enter scored ${SEEN[captions]}"
note "a held ↓ moved the focus one step"
wait_turn_ready 60 || fail "the next turn did not start"

# Every category but the last by the mouse, each as soon as the game takes the click.
for k in 0 {2..11}; do
    wait_for 120 0.2 eval 'click_caption "$k"; sleep 0.2; look_main &&
        [ "$(cut -d" " -f$((k + 1)) <<<"${SEEN[captions]}")" = closed ]' ||
        fail "category $k was never scored: ${SEEN[captions]:-unread}"
done
# The last turn's dice land: they show the same faces twice, half a second apart, where the
# frames of a tumble change them every few hundredths of a second.
at_rest() {
    local before
    look_main && [ "${SEEN[roll]}" = 1 ] || return 1
    before=${SEEN[dice]}
    sleep 0.5
    look_main && [ "${SEEN[roll]}" = 1 ] && [ "${SEEN[dice]}" = "$before" ] &&
        [[ $before != *"?"* ]]
}
wait_for 60 0.1 at_rest || fail "the last turn's dice did not land: ${SEEN[dice]:-unread}"

# Enter shows the last open category, then held, scores it and opens the name prompt, and
# repeats on into it.
xdotool key Return
sleep 0.3
xdotool keydown Return
prompt=$(wait_window "$INPUT_TITLE" 60) || {
    xdotool keyup Return
    fail "no name prompt after Enter on the last category"
}
sleep 1.5 # dozens of repeats
xdotool keyup Return
[ -n "$(find_window "$INPUT_TITLE")" ] || fail "the held Enter closed the name prompt"
timeout 10 xdotool windowactivate --sync "$prompt" >/dev/null 2>&1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "$PLAYER"
hold x 1.5
# Return confirms the name, and held, its repeats leave the hall of fame open.
xdotool keydown Return
wait_for 20 0.1 test -z "$(find_window "$INPUT_TITLE")" || {
    xdotool keyup Return
    fail "Return did not confirm the name"
}
hof=$(wait_window "$HOF_TITLE" 20) || {
    xdotool keyup Return
    fail "no hall of fame window after the name prompt"
}
sleep 1.5 # dozens of repeats
xdotool keyup Return
[ -n "$(find_window "$HOF_TITLE")" ] || fail "the held Enter closed the hall of fame"
names=$(sed -n 's/^NAME[0-9]*=//p' "$(SETTINGS_FILE)")
grep -Eqx "${PLAYER}xx+" <<<"$names" ||
    fail "the name typed, a letter held, is not in the hall of fame: $names"
note "the held Enter left the name prompt open; $(grep -Ex "${PLAYER}x+" <<<"$names") entered"
note "the held Enter left the hall of fame open"
close_hall_of_fame "$hof"
check_new_game
if [ "${E2E_ORCA:-}" = 1 ]; then
    # Orca heard every key first, the repeats among them: some 30 keys were pressed.
    heard=$(grep -ac "KEYBOARD_EVENT:  type=ATSPI_KEY_PRESSED_EVENT" "$SPOKEN")
    [ "$heard" -ge 100 ] || fail "Orca heard $heard key presses: it was not handed the keys"
    note "Orca heard $heard key presses"
fi
exit_game
