#!/bin/bash
# The real program plays a whole game when every open caption is clicked in turn: the hall
# of fame is seeded on the first run, the end of the game is answered, and a new game opens.
source "$(dirname "$0")/lib.sh"
e2e_setup
launch

ini=$(SETTINGS_FILE)
wait_for 10 0.1 test -s "$ini" || fail "no settings file at $ini after the start"
for r in 01 05 10; do
    grep -qx "NAME$r=Pipquin" "$ini" || fail "NAME$r is not the default in $ini"
done
grep -qx "SCORE10=33" "$ini" || fail "SCORE10 is not the default 33 in $ini"

wait_turn_ready 60 || fail "the opening flash and roll did not end"
play_game
case $END_KIND in
input)
    answer_input_box "$END_WIN" "Whole Game"
    hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window after the input box"
    close_hall_of_fame "$hof"
    grep -qx "NAME[01][0-9]=Whole Game" "$ini" || fail "the name is not in the hall of fame"
    ;;
message)
    close_message "$END_WIN"
    ;;
esac
check_new_game
exit_game
