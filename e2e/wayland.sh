#!/bin/bash
# The game on Wayland: under Weston's headless back end, on a socket of its own, the game runs on
# Qt's wayland platform and is played through AT-SPI (accessibility bus and session bus of the
# test's own, as in screen_reader.sh): a turn, the hall of fame opened and closed, the game to
# its end and the message window closed. The main window, the hall of fame and the message
# window have the sizes of their layouts (the compositor places them); Exit ends the program
# with status 0 at once; Qt's wayland plugin warns of nothing.
source "$(dirname "$0")/lib.sh"

PYTHON=/usr/bin/python3
LAUNCHER=/usr/libexec/at-spi-bus-launcher
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for $PYTHON ('make deps' installs it)"
[ -x "$LAUNCHER" ] || fail "no $LAUNCHER ('make deps' installs it)"
command -v weston >/dev/null || fail "no weston ('make deps' installs it)"

make_home
read_places
# No total can rank, so the game played to its end ends with the message window.
write_hall_of_fame_out_of_reach
unset DISPLAY XAUTHORITY

WESTON_PID=
BUS_PID=
LAUNCHER_PID=
stop_session() {
    local pid
    for pid in $GAME_PID $LAUNCHER_PID $BUS_PID $WESTON_PID; do
        kill "$pid" 2>/dev/null
    done
    for pid in $GAME_PID $LAUNCHER_PID $BUS_PID $WESTON_PID; do
        wait "$pid" 2>/dev/null
    done
}
trap 'stop_session; e2e_cleanup' EXIT

# The compositor, on a socket in the test's own runtime folder (mode 0700, from make_home).
export WAYLAND_DISPLAY="pipquin-e2e-$$"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
    --idle-time=0 --no-config >"$E2E_TMP/weston.log" 2>&1 &
WESTON_PID=$!
wait_for 30 0.05 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
note "weston on $WAYLAND_DISPLAY"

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

export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
wait_for 30 0.05 grep -q libqwayland "/proc/$GAME_PID/maps" ||
    fail "the game did not start on Qt's wayland platform"
MAIN_TITLE=$MAIN_TITLE HALL_OF_FAME_SIZE=${PLACE[hall of fame window]} \
    MESSAGE_SIZE=${PLACE[message window]} \
    "$PYTHON" "$(dirname "$0")/wayland.py" "$GAME_PID" "${PLACE[window]}" ||
    fail "the game did not play right on Wayland"
t0=$(now_ms)
wait_game_end 1000 "$t0" || fail "still running ${GAME_END_MS} ms after Exit was pressed"
[ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Exit"
check_game_log
grep -qi 'wayland' "$GAME_LOG" && fail "Qt's wayland plugin warned"
note "Exit ended the game on Wayland with status 0, and Qt's wayland plugin warned of nothing"
