#!/bin/bash
# The window manager's close request (the title bar's close button) in the middle of the
# opening flash ends the program cleanly with status 0.
source "$(dirname "$0")/lib.sh"
e2e_setup

for attempt in 1 2 3; do
    launch
    # A red lamp shows the flash is running; the dice still show six pips until it ends.
    seen=
    lamps=
    while game_running && look_main; do
        lamps=${SEEN[lamps]}
        [[ $lamps == *held* ]] && { seen=1; break; }
        [[ $lamps == *free* ]] && break
    done
    if [ -z "$seen" ]; then
        note "attempt $attempt: the flash was over before it was seen (lamps: $lamps)"
        kill "$GAME_PID"
        wait "$GAME_PID"
        GAME_PID=
        continue
    fi
    t0=$(now_ms)
    close_request "$MAIN" || fail "wmctrl could not send the close request"
    wait_game_end 1000 "$t0" || fail "still running ${GAME_END_MS} ms after the close request"
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after the close request"
    check_game_log
    note "closed during the flash: ended in ${GAME_END_MS} ms with status 0"
    exit 0
done
fail "never caught the opening flash"
