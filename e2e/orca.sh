#!/bin/bash
# The game played by ear: Debian's screen reader Orca reads it, in a session of its own (X
# server, session and accessibility buses, speech-dispatcher with its silent "dummy" voice, all
# under this test's folder), and a player who hears only what Orca says plays a whole game by
# keys alone (orca_player.py); the total Orca announced at the end is the one the hall of fame
# keeps. Then a turn of a game in German, heard in German.
source "$(dirname "$0")/lib.sh"

# Debian's python, which Orca and pyatspi are installed into, whatever else stands first in PATH.
PYTHON=/usr/bin/python3
command -v orca >/dev/null || fail "no orca ('make deps' installs it)"
command -v speech-dispatcher >/dev/null || fail "no speech-dispatcher ('make deps' installs it)"

e2e_setup
trap 'end_session; e2e_cleanup' EXIT
start_session_buses

# Speech that plays nothing: the dummy voice, through libao's null device.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
echo "default_driver=null" >"$HOME/.libao"

# What Orca says, line by line as it says it (see orca_logged.py).
SPOKEN="$E2E_OUT/orca-debug.log"
: >"$SPOKEN"
"$PYTHON" "$(dirname "$0")/orca_logged.py" "$SPOKEN" >"$E2E_TMP/orca.out" 2>&1 &
SESSION_PIDS+=" $!"
wait_for 60 0.1 grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$SPOKEN" ||
    fail "Orca did not start: $(tail -n 20 "$E2E_TMP/orca.out")"
wait_for 30 0.1 grep -aq "SPEECH DISPATCHER: Speaking" "$SPOKEN" ||
    fail "Orca speaks without speech-dispatcher: $(grep -a "SPEECH" "$SPOKEN" | tail -n 5)"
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
