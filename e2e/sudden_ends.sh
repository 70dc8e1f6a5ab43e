#!/bin/bash
# Exit and the window manager's close request, each at 10 random moments outside modal
# windows (in the opening flash, in the opening roll, in a roll of the roll button), end the
# program within one second with status 0. At half as many more, a close request while the
# hall of fame or about window is open (opened at a random moment) is refused: the window
# stays and the game runs on; once the window is closed, a close request ends the program
# within one second with status 0. Seeded: E2E_SEED=<n> replays a run.
source "$(dirname "$0")/lib.sh"
e2e_setup

SEED=${E2E_SEED:-$((10#$(date +%N) % 100000))}
RANDOM=$SEED
TRIALS=${E2E_TRIALS:-10}
note "seed $SEED ($TRIALS trials each)"
failures=()
runs=0

# Sleeps a random time below $1 milliseconds; sets SLEPT.
random_pause() {
    SLEPT=$((RANDOM % $1))
    sleep "$(printf '%d.%03d' $((SLEPT / 1000)) $((SLEPT % 1000)))"
}

# The titles of the game's visible windows, for a report.
game_windows() {
    local id out=""
    for id in $(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' 2>/dev/null); do
        window_geometry "$id" 2>/dev/null
        out+="[$(xdotool getwindowname "$id" 2>/dev/null) ${WIN_W}x$WIN_H] "
    done
    echo "${out:-none}"
}

# Brings the game to the chosen moment; sets MOMENT to what was done.
reach_moment() {
    case $1 in
    flash)
        random_pause 800
        MOMENT="in the opening flash, ${SLEPT} ms after the window showed"
        ;;
    opening-roll)
        # The flash ends with every lamp free; the roll button shows when the roll is over.
        wait_for 60 0.05 eval 'look_main && [ "${SEEN[lamps]}" = "free free free free free" ]' ||
            return 1
        random_pause 300
        MOMENT="in the opening roll, ${SLEPT} ms after the lamps turned green"
        ;;
    button-roll)
        wait_turn_ready 60 || return 1
        click_roll
        random_pause 500
        MOMENT="in a roll of the roll button, ${SLEPT} ms after its click"
        ;;
    hall-of-fame | about)
        random_pause 1500
        if [ "$1" = about ]; then
            click_button About
            WINDOW=$(wait_window_sized "about window" 20) || return 1
        else
            click_button "Hi Scores"
            WINDOW=$(wait_window "$HOF_TITLE" 20) || return 1
        fi
        MOMENT="with the $1 window open, opened ${SLEPT} ms after the main window showed"
        ;;
    esac
}

# Closes the modal window that reach_moment opened, as the player does: OK in the hall of
# fame, a click on the about window.
close_modal() {
    if [ "$1" = about ]; then
        click_middle "$WINDOW" || return 1
        wait_for 20 0.1 eval '! xwininfo -id "$WINDOW" 2>/dev/null | grep -q IsViewable'
    else
        click_hall_of_fame_ok "$WINDOW" || return 1
        wait_window_gone "$HOF_TITLE" 20
    fi
}

# True while window $1 is mapped.
viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# Kills a game that a failed trial left behind.
abandon() {
    if game_running; then
        kill "$GAME_PID"
    fi
    wait "$GAME_PID"
    GAME_PID=
}

trial() {
    local how=$1 n=$2 kind=$3 t0 what
    runs=$((runs + 1))
    launch
    MOMENT=
    if ! reach_moment "$kind"; then
        if game_running; then
            failures+=("$how #$n ($kind): could not reach the moment; windows: $(game_windows)")
            kill "$GAME_PID"
        else
            failures+=("$how #$n ($kind): the game ended by itself before the moment;" \
                "output: $(head -c 400 "$GAME_LOG")")
        fi
        wait "$GAME_PID"
        failures[-1]+=" (status $?)"
        GAME_PID=
        return
    fi
    if [ "$how" = refused ]; then
        close_request "$MAIN"
        what="close request $MAIN_TITLE $MOMENT"
        sleep 1.5
        if ! game_running; then
            wait "$GAME_PID"
            failures+=("$how #$n: $what: the game ended (status $?); it must refuse the request")
            GAME_PID=
            return
        fi
        if ! viewable "$WINDOW" || ! viewable "$MAIN"; then
            failures+=("$how #$n: $what: a window went; windows open: $(game_windows)")
            abandon
            return
        fi
        if ! close_modal "$kind"; then
            failures+=("$how #$n: $what: the $kind window did not close; windows: $(game_windows)")
            abandon
            return
        fi
        # The refused request must not come back once the window has gone.
        sleep 0.5
        if ! game_running || ! viewable "$MAIN"; then
            failures+=("$how #$n: $what: the game ended after the $kind window closed")
            abandon
            return
        fi
        MOMENT="once the $kind window had closed (opened ${SLEPT} ms after the main window"
        MOMENT+=" showed, it stayed through a close request)"
    fi
    t0=$(now_ms)
    if [ "$how" = exit ]; then
        click_button Exit
        what="Exit $MOMENT"
    else
        close_request "$MAIN"
        what="close request $MAIN_TITLE $MOMENT"
    fi
    if ! wait_game_end 1000 "$t0"; then
        local windows
        windows=$(game_windows)
        if wait_game_end 2000 "$t0"; then
            failures+=("$how #$n: $what: ended only after ${GAME_END_MS} ms (status $GAME_STATUS)")
        else
            failures+=("$how #$n: $what: still running after ${GAME_END_MS} ms; windows open: $windows")
            kill "$GAME_PID"
            wait "$GAME_PID"
            GAME_PID=
        fi
        return
    fi
    if [ "$GAME_STATUS" -ne 0 ]; then
        failures+=("$how #$n: $what: exit status $GAME_STATUS")
    elif grep -Eq 'AddressSanitizer|LeakSanitizer|runtime error:' "$GAME_LOG"; then
        failures+=("$how #$n: $what: sanitizer report: $(head -c 400 "$GAME_LOG")")
    else
        note "$how #$n: $what: ended in ${GAME_END_MS} ms, status 0"
    fi
}

# While a modal window is open the main window takes no input: Exit cannot be pressed, and
# a close request is refused.
kinds=(flash opening-roll button-roll)
modal_kinds=(hall-of-fame about)
for n in $(seq 1 "$TRIALS"); do
    trial exit "$n" "${kinds[RANDOM % ${#kinds[@]}]}"
    trial close "$n" "${kinds[RANDOM % ${#kinds[@]}]}"
    if [ $((n % 2)) -eq 1 ]; then
        trial refused "$n" "${modal_kinds[n / 2 % 2]}"
    fi
done

if [ "${#failures[@]}" -gt 0 ]; then
    printf 'FAIL: %s\n' "${failures[@]}" >&2
    fail "${#failures[@]} of $runs sudden ends went wrong (seed $SEED; replay with E2E_SEED=$SEED)"
fi
note "all $runs sudden ends were clean (seed $SEED)"
