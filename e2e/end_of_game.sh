#!/bin/bash
# A whole game, every open caption clicked in turn, asks for a name, and a close request to
# the main window meanwhile is refused. The finished scorecard adds up, and the name typed and
# confirmed with Return enters the hall of fame with the total it shows, at the rank the total
# earns; the hall of fame window that follows stays open until Return presses its OK, and a new
# game opens. Then the about window closes on a right click, and the hall of fame window opened
# in the middle of a roll holds the roll until it closes, after which the roll runs to its end.
# Last, with every rank out of reach, a second whole game ends with the message window, which
# Return closes, and a new game opens.
source "$(dirname "$0")/lib.sh"
e2e_setup

NAMES=(Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel India Juliet)
SCORES=(400 300 250 200 150 120 90 60 40 4) # every total (at least 5, from Chance) ranks
PLAYER='E2E Player'
entries=()
for i in {0..9}; do
    entries+=("${NAMES[i]}" "${SCORES[i]}")
done
write_hall_of_fame "${entries[@]}"

launch
wait_turn_ready 60 || fail "the opening flash and roll did not end"
play_game
[ "$END_KIND" = input ] || fail "the total did not qualify: the $END_KIND window showed"
# Behind the name prompt the finished scorecard shows its final figures, and they add up. The
# prompt is moved off the main window first.
xdotool windowmove "$END_WIN" 700 0
wait_for 10 0.2 eval 'look_main && [[ "${SEEN[scores]} ${SEEN[totals]}" != *"?"* ]]' ||
    fail "the finished scorecard cannot be read: scores ${SEEN[scores]:-unread}," \
        "totals ${SEEN[totals]:-unread}"
read -ra scores <<<"${SEEN[scores]}"
read -ra totals <<<"${SEEN[totals]}"
upper=$((scores[0] + scores[1] + scores[2] + scores[3] + scores[4] + scores[5]))
lower=$((scores[6] + scores[7] + scores[8] + scores[9] + scores[10] + scores[11] + scores[12]))
bonus=$((upper >= 63 ? 35 : 0))
[ "${SEEN[totals]}" = "$upper $bonus $((upper + bonus)) $lower $((upper + bonus + lower))" ] ||
    fail "the finished scorecard does not add up: scores ${SEEN[scores]}, totals ${SEEN[totals]}"
shown_total=${totals[4]}
note "the finished scorecard shows a total of $shown_total"
# Closing the main window is refused while the name prompt is open: the total is not lost.
# The window manager handles its requests in turn: once it has put the prompt above the other
# windows, asked after the close, it has passed the close on to the game, and the name typed
# after that reaches the game after it. The game goes on and the name goes in (checked below).
close_request "$MAIN"
wmctrl -i -r "$END_WIN" -b add,above
wait_for 10 0.05 eval 'xprop -id "$END_WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE' ||
    fail "the window manager did not answer the request after the close request"
answer_input_box "$END_WIN" "$PLAYER"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window after the input box"
game_running || fail "a close request during the name prompt ended the game"
[ -n "$(find_window "^$MAIN_TITLE\$")" ] || fail "a close request during the name prompt closed the main window"
note "a close request during the name prompt was refused"
# The window shows the stored table, the new entry marked.
wait_for 10 0.2 eval 'look_window "$hof" hof && [ "${SEEN[hall of fame]}" = "as drawn" ] &&
    [ "${SEEN[new entry]}" != none ]' ||
    fail "the hall of fame does not show the new entry: ${SEEN[hall of fame]:-unread}," \
        "new entry ${SEEN[new entry]:-unread}"
marked=${SEEN[new entry]}
# The Return that confirmed the name must not press OK here as well. Its press and release
# reached the game before the window was mapped, and so before the game drew the window just
# read: had they pressed OK, the window would be gone by now.
[ -n "$(find_window "$HOF_TITLE")" ] || fail "the hall of fame window closed by itself"
close_with_return "$hof" "$HOF_TITLE"
note "Return confirmed the name, then closed the hall of fame window, which marked $marked"

# The stored table: the seeded one with the new entry inserted at its rank.
ini=$(SETTINGS_FILE)
mapfile -t stored_names < <(for r in {01..10}; do sed -n "s/^NAME$r=//p" "$ini"; done)
mapfile -t stored_scores < <(for r in {01..10}; do sed -n "s/^SCORE$r=//p" "$ini"; done)
[ "${#stored_names[@]}" -eq 10 ] && [ "${#stored_scores[@]}" -eq 10 ] ||
    fail "the stored table is incomplete: $(cat "$ini")"
rank=
for i in {0..9}; do
    [ "${stored_names[i]}" = "$PLAYER" ] && rank=$i
done
[ -n "$rank" ] || fail "'$PLAYER' is not in the stored table: $(cat "$ini")"
total=${stored_scores[rank]}
[[ $total =~ ^[1-9][0-9]*$ ]] || fail "the stored total '$total' is not a plain number"
[ "$total" = "$shown_total" ] || fail "the stored total $total is not the total shown, $shown_total"
note "total $total entered at rank $((rank + 1))"
[ "$marked" = "rank $((rank + 1))" ] || fail "the hall of fame marked $marked, not rank $((rank + 1))"
[ "$total" -gt "${SCORES[rank]}" ] || fail "total $total stands above ${SCORES[rank]}"
[ "$rank" -eq 0 ] || [ "${SCORES[rank - 1]}" -ge "$total" ] ||
    fail "total $total stands below ${SCORES[rank - 1]}"
for i in {0..9}; do
    [ "$i" -eq "$rank" ] && continue
    j=$i
    [ "$i" -gt "$rank" ] && j=$((i - 1))
    [ "${stored_names[i]}|${stored_scores[i]}" = "${NAMES[j]}|${SCORES[j]}" ] ||
        fail "rank $((i + 1)) holds ${stored_names[i]} ${stored_scores[i]}, not ${NAMES[j]} ${SCORES[j]}"
done
check_new_game

# About, closed by a right click.
click_button About
about=$(wait_window_sized "about window" 20) || fail "no about window"
click_middle "$about" 3
wait_for 20 0.1 eval '! xwininfo -id "$about" 2>/dev/null | grep -q IsViewable' ||
    fail "a right click did not close the about window"
game_running || fail "the game ended with the about window"
note "the about window closed on a right click"

# Hi Scores in the middle of a roll. First a whole roll, timed, to know how long one takes here
# and now.
wait_turn_ready 60 || fail "the game is not ready for a roll"
t0=$(now_ms)
click_roll
wait_for 60 0.05 eval 'look_main && [ "${SEEN[roll]}" = 2 ]' || fail "the second roll did not end"
roll_ms=$(($(now_ms) - t0))
note "a whole roll took $roll_ms ms"
click_roll
click_button "Hi Scores"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window during the roll"
# Out of the way of the dice and the roll button, as a player might drag it.
xdotool windowmove "$hof" 650 400
wait_for 10 0.05 eval 'look_main && [[ ${SEEN[dice]} != *"?"* ]]' ||
    fail "the dice cannot be read behind the hall of fame: ${SEEN[dice]:-unread}"
# Pressed or not: the roll button shows its pressed tile until the roll starts.
[ "${SEEN[roll]% pressed}" = 2 ] || fail "the roll had ended before the hall of fame window opened"
frozen=${SEEN[dice]}
# Twice as long as a whole roll took: a roll running on would have changed the dice by then.
watch_end=$(($(now_ms) + 2 * roll_ms))
while [ "$(now_ms)" -lt "$watch_end" ]; do
    look_main || fail "cannot read the main window"
    [ "${SEEN[dice]}" = "$frozen" ] || fail "the dice went on rolling behind the hall of fame"
done
close_hall_of_fame "$hof"
changed=
deadline=$(($(now_ms) + 60000))
while :; do
    if look_main; then
        [ "${SEEN[dice]}" != "$frozen" ] && changed=1
        [ "${SEEN[roll]}" = 3 ] && break
    fi
    [ "$(now_ms)" -ge "$deadline" ] && fail "the roll did not run to its end after the window closed"
    sleep 0.1
done
[ -n "$changed" ] || fail "the dice did not change after the hall of fame window closed"
note "the roll ran on to its end after the hall of fame window closed"

# Every rank out of reach. The hall of fame window reads the file anew, and the game's table
# takes it.
entries=()
for i in {0..9}; do
    entries+=("${NAMES[i]}" $((1000000 - i)))
done
write_hall_of_fame "${entries[@]}"
click_button "Hi Scores"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window from Hi Scores"
close_with_return "$hof" "$HOF_TITLE"
play_game
[ "$END_KIND" = message ] || fail "a total ranked against a table of huge scores"
close_with_return "$END_WIN" "$MSG_TITLE"
note "Return closed the message window"
check_new_game

exit_game
