#!/bin/bash
# What a screen reader finds: the game in a session of its own with the accessibility bus, as a
# desktop gives it, read and played from outside through AT-SPI (screen_reader.py): the names of
# the dice, the roll button, the categories and the totals; one turn played by accessible actions
# alone; the focus heard moving with the arrow keys; and "Exit" pressed by its action, which ends
# the program with status 0.
source "$(dirname "$0")/lib.sh"

# Debian's python, which python3-pyatspi installs into, whatever else stands first in PATH.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $PYTHON ('make deps' installs it)"

e2e_setup
trap 'end_session; e2e_cleanup' EXIT
start_session_buses

# Qt speaks to the bus only when asked; a desktop asks through its settings, this test directly.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
launch
MAIN_TITLE=$MAIN_TITLE "$PYTHON" "$(dirname "$0")/screen_reader.py" "$GAME_PID" "$MAIN" || fail "the game did not read or play right"

wait_game_end 5000 || fail "still running ${GAME_END_MS} ms after Exit was pressed through AT-SPI"
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Exit"
check_game_log
note "Exit pressed through AT-SPI ended the game with status 0"
