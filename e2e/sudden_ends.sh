#!/bin/bash
# Exit and the window manager's close request, each at 20 random moments (in the opening
# flash, in a roll, with the hall of fame or about window open), end the program within one
# second with status 0. Seeded: E2E_SEED=<n> replays a run.
source "$(dirname "$0")/lib.sh"
e2e_setup

SEED=${E2E_SEED:-$((10#$(date +%N) % 100000))}
RANDOM=$SEED
TRIALS=${E2E_TRIALS:-20}
note "seed $SEED ($TRIALS trials each)"
shot="$E2E_TMP/shot.miff"
failures=()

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
        wait_for 60 0.05 eval 'grab_main "$shot" && [ "$(lamp_states "$shot")" = "free free free free free" ]' ||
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
            click_button 2
            WINDOW=$(wait_window_sized 265 224 20) || return 1
        else
            click_button 1
            WINDOW=$(wait_window "$HOF_TITLE" 20) || return 1
        fi
        MOMENT="with the $1 window open, opened ${SLEPT} ms after the main window showed"
        ;;
    esac
}

trial() {
    local how=$1 n=$2 kind=$3 t0 what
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
    t0=$(now_ms)
    if [ "$how" = exit ]; then
        click_button 3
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

# Exit cannot be pressed while a modal window is open: the main window takes no input then.
exit_kinds=(flash flash opening-roll opening-roll button-roll)
close_kinds=(flash opening-roll button-roll hall-of-fame about)
for n in $(seq 1 "$TRIALS"); do
    trial exit "$n" "${exit_kinds[RANDOM % ${#exit_kinds[@]}]}"
    trial close "$n" "${close_kinds[RANDOM % ${#close_kinds[@]}]}"
done

if [ "${#failures[@]}" -gt 0 ]; then
    printf 'FAIL: %s\n' "${failures[@]}" >&2
    fail "${#failures[@]} of $((2 * TRIALS)) sudden ends went wrong (seed $SEED; replay with E2E_SEED=$SEED)"
fi
note "all $((2 * TRIALS)) sudden ends were clean (seed $SEED)"
