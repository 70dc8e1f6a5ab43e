#!/bin/bash
# The game played by ear: Debian's screen reader Orca reads it, in a session of its own (X
# server, session and accessibility buses, speech-dispatcher with its silent "dummy" voice, all
# under this test's folder), and a player who hears only what Orca says plays a whole game by
# keys alone (orca_player.py); the total Orca announced at the end is the one the hall of fame
# keeps. Then a turn of a game in German, heard in German.
source "$(dirname "$0")/lib.sh"

# Debian's python, which Orca and pyatspi are installed into, whatever else stands first in PATH.
PYTHON=/usr/bin/python3

e2e_setup
trap 'end_session; e2e_cleanup' EXIT
start_session_buses
start_orca
note "Orca is on"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
launch
"$PYTHON" "$(dirname "$0")/orca_player.py" "$SPOKEN" "$MAIN" "$(SETTINGS_FILE)" ||
    fail "the game was not heard right (Orca's output: $SPOKEN)"
game_running || fail "the game is gone"
check_game_log

# A turn in German, in a game of its own: the player hears the game's words in German.
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=
since=$(grep -ac "SPEECH OUTPUT: '" "$SPOKEN")
export LANGUAGE=de
launch
"$PYTHON" "$(dirname "$0")/orca_player.py" "$SPOKEN" "$MAIN" "$(SETTINGS_FILE)" de "$since" ||
    fail "the game was not heard right in German (Orca's output: $SPOKEN)"
game_running || fail "the game is gone"
check_game_log
