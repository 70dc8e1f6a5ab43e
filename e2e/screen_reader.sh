#!/bin/bash
# What a screen reader finds: the game in a session of its own with the accessibility bus, as a
# desktop gives it, read and played from outside through AT-SPI (screen_reader.py): the names of
# the dice, the roll button, the categories and the totals; one turn played by accessible actions
# alone; the focus heard moving with the arrow keys; and "Exit" pressed by its action, which ends
# the program with status 0.
source "$(dirname "$0")/lib.sh"

# Debian's python, which python3-pyatspi installs into, whatever else stands first in PATH.
PYTHON=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $PYTHON ('make deps' installs it)"
[ -x "$LAUNCHER" ] || fail "no $LAUNCHER ('make deps' installs it)"

e2e_setup

BUS_PID=
LAUNCHER_PID=
stop_buses() {
    local pid
    for pid in $LAUNCHER_PID $BUS_PID; do
        kill "$pid" 2>/dev/null
    done
    for pid in $LAUNCHER_PID $BUS_PID; do
        wait "$pid" 2>/dev/null
    done
}
trap 'stop_buses; e2e_cleanup' EXIT

# A session bus, and the accessibility bus that the launcher starts and names on it.
dbus-daemon --session --address="unix:path=$E2E_TMP/session-bus" --nofork --print-address=3 \
    3>"$E2E_TMP/bus-address" 2>"$E2E_TMP/bus.log" &
BUS_PID=$!
wait_for 30 0.05 test -s "$E2E_TMP/bus-address" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus-address")
export DBUS_SESSION_BUS_ADDRESS
"$LAUNCHER" --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
LAUNCHER_PID=$!
wait_for 30 0.05 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

# Qt speaks to the bus only when asked; a desktop asks through its settings, this test directly.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
launch
MAIN_TITLE=$MAIN_TITLE "$PYTHON" "$(dirname "$0")/screen_reader.py" "$GAME_PID" "$MAIN" || fail "the game did not read or play right"

wait_game_end 5000 || fail "still running ${GAME_END_MS} ms after Exit was pressed through AT-SPI"
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Exit"
check_game_log
note "Exit pressed through AT-SPI ended the game with status 0"
