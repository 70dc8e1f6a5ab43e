#!/bin/bash
# The real program on a real X server: the window shows, a die and the roll button answer
# clicks, a first run seeds the hall of fame, and Exit ends the program at once with status 0.
# Leaves a screenshot behind.
source "$(dirname "$0")/lib.sh"
e2e_setup
launch

window_geometry "$MAIN"
[ "$WIN_W $WIN_H" = "${PLACE[window]}" ] ||
    fail "inner area is ${WIN_W}x$WIN_H, not ${PLACE[window]/ /x}"

# Task bars on X match the window to its launcher by the class that the desktop file names.
desktop="$PIPQUIN_SOURCE_DIR/dist/org.pipquin.Pipquin.desktop.in"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] || fail "$desktop names no StartupWMClass"
xprop -id "$MAIN" WM_CLASS | grep -q ", \"$wm_class\"\$" ||
    fail "the window's class is not $wm_class: $(xprop -id "$MAIN" WM_CLASS)"

# A first run seeds the hall of fame with the default table.
ini=$(SETTINGS_FILE)
wait_for 10 0.1 test -s "$ini" || fail "no settings file at $ini after the start"
for r in 01 05 10; do
    grep -qx "NAME$r=Pipquin" "$ini" || fail "NAME$r is not the default in $ini"
done
grep -qx "SCORE10=33" "$ini" || fail "SCORE10 is not the default 33 in $ini"

wait_turn_ready 60 || fail "the opening flash and roll did not end"

click_die 2
wait_for 20 0.1 eval 'look_main && [ "${SEEN[lamps]}" = "free free held free free" ]' ||
    fail "a click on the third die did not hold it: lamps ${SEEN[lamps]:-unread}"
read -ra dice <<<"${SEEN[dice]}"
held=${dice[2]}
[[ $held == [1-6] ]] || fail "the third die shows no face: ${SEEN[dice]}"

click_roll
wait_for 60 0.1 eval 'look_main && [ "${SEEN[roll]}" = 2 ]' ||
    fail "the roll did not end with the two-pip roll button (shows ${SEEN[roll]:-unread})"
[ "${SEEN[lamps]}" = "free free held free free" ] || fail "lamps after the roll: ${SEEN[lamps]}"
read -ra dice <<<"${SEEN[dice]}"
[ "${dice[2]}" = "$held" ] || fail "the held die changed in the roll: $held, then ${SEEN[dice]}"

# Let the pointer's tooltip and any late paint settle before the picture is taken.
xdotool mousemove 1000 700
sleep 1
grab_framed "$MAIN" "$E2E_OUT/screenshot.png" || fail "no screenshot"
note "screenshot: $E2E_OUT/screenshot.png"
if [ "${PIPQUIN_UPDATE_SCREENSHOT:-0}" = 1 ]; then
    cp "$E2E_OUT/screenshot.png" "$PIPQUIN_SOURCE_DIR/docs/screenshot.png"
    note "copied to $PIPQUIN_SOURCE_DIR/docs/screenshot.png"
fi

exit_game
