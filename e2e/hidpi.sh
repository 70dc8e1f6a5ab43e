#!/bin/bash
# The game on a screen of twice the pixels (QT_SCALE_FACTOR=2): the window is twice as large,
# and its pictures and text are the window drawn at 1x with every pixel doubled, so it reads as
# at 1x. Leaves a screenshot behind.
export QT_SCALE_FACTOR=2 E2E_SCREEN=2048x1536
source "$(dirname "$0")/lib.sh"
e2e_setup
launch

window_geometry "$MAIN"
read -r w h <<<"${PLACE[window]}"
[ "$WIN_W $WIN_H" = "$((2 * w)) $((2 * h))" ] ||
    fail "inner area is ${WIN_W}x$WIN_H, not twice ${w}x$h"

wait_turn_ready 60 || fail "the opening did not end (read at 1x: roll ${SEEN[roll]:-unread})"
# One pixel in four of the window is the window at 1x wherever a picture or a text is a square
# of 2 x 2: every die, lamp and figure reads exactly as at 1x, every caption in its colour.
look_main || fail "no reading"
for key in dice lamps roll captions scores totals; do
    note "$key: ${SEEN[$key]}"
done
[[ ${SEEN[dice]} =~ ^[1-6]( [1-6]){4}$ ]] || fail "the dice do not read as at 1x: ${SEEN[dice]}"
[ "${SEEN[lamps]}" = "free free free free free" ] || fail "the lamps read ${SEEN[lamps]}"
[[ " ${SEEN[captions]} " != *" other "* ]] || fail "captions: ${SEEN[captions]}"
[[ "${SEEN[scores]} ${SEEN[totals]}" =~ ^0( 0){17}$ ]] ||
    fail "the figures do not read as at 1x: ${SEEN[scores]} / ${SEEN[totals]}"

xdotool mousemove 2000 1500
sleep 1
grab_framed "$MAIN" "$E2E_OUT/screenshot-2x.png" || fail "no screenshot"
note "screenshot: $E2E_OUT/screenshot-2x.png"
if [ "${PIPQUIN_UPDATE_SCREENSHOT:-0}" = 1 ]; then
    cp "$E2E_OUT/screenshot-2x.png" "$PIPQUIN_SOURCE_DIR/docs/screenshot-2x.png"
    note "copied to $PIPQUIN_SOURCE_DIR/docs/screenshot-2x.png"
fi

exit_game
