#!/bin/bash
# Under a dark desktop theme (Qt's gtk3 platform theme with GTK's dark Adwaita) the game keeps
# its own look: the scorecard is, to the pixel, what the game draws without a desktop theme
# (black text on the window grey RGB(192, 192, 192)), the hall of fame's entries are black
# text on the window grey, and the name prompt's text field is white on the grey, its buttons
# without the theme's icons.
source "$(dirname "$0")/lib.sh"
e2e_setup
# Every total ranks against this table, so the game played below ends with the name prompt.
entries=()
for i in {1..10}; do
    entries+=("Player $i" $((11 - i)))
done
write_hall_of_fame "${entries[@]}"
export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

launch
grep -q libqgtk3 "/proc/$GAME_PID/maps" ||
    fail "Qt's gtk3 platform theme did not load ('make deps' installs qt6-gtk-platformtheme)"

# Prints "r,g,b" for each point (x y pairs) of an image.
pixels() {
    local shot=$1 fmt=""
    shift
    while [ $# -ge 2 ]; do
        fmt+="%[fx:int(255*p{$1,$2}.r+.5)],%[fx:int(255*p{$1,$2}.g+.5)],"
        fmt+="%[fx:int(255*p{$1,$2}.b+.5)]\n"
        shift 2
    done
    convert "$shot" -format "$fmt" info:- 2>/dev/null
}

# Checks the text box $2 (WxH+X+Y, pixels of the inner area) in a grab $1, named $3: mostly
# window grey, some pixels near black, none lighter than the grey. Prints what it found.
check_text() {
    local shot=$1 box=$2 what=$3 size=${2%%+*}
    convert "$shot" -crop "$box" +repage -write mpr:box +delete \
        \( mpr:box -fill black +opaque '#C0C0C0' -fill white -opaque '#C0C0C0' \) \
        \( mpr:box -colorspace gray -threshold 25% -negate \) \
        \( mpr:box -colorspace gray -threshold 76% \) \
        -format '%[fx:mean] ' info:- 2>/dev/null |
        awk -v what="$what" -v area=$((${size%x*} * ${size#*x})) '{
            grey = $1; dark = int($2 * area + .5); light = int($3 * area + .5)
            printf "%s: %d%% window grey, %d near-black and %d lighter pixels\n", what,
                100 * grey, dark, light
            exit !(grey >= .5 && dark >= 10 && light == 0)
        }'
}

# Checks every box of window $1 (name, box pairs after it), grabbing it anew for up to 10 s
# until they all pass; then checks that the pixel at $2 $3 is the window grey.
check_window() {
    local win=$1 x=$2 y=$3 shot="$E2E_TMP/theme.png" deadline report ok i
    shift 3
    local boxes=("$@")
    deadline=$(($(now_ms) + 10000))
    while :; do
        report=
        ok=
        if import -window "$win" "$shot" 2>/dev/null; then
            ok=1
            for ((i = 0; i < ${#boxes[@]}; i += 2)); do
                report+=$(check_text "$shot" "${boxes[i + 1]}" "${boxes[i]}")$'\n' || ok=
            done
        fi
        [ -n "$ok" ] && break
        [ "$(now_ms)" -ge "$deadline" ] && fail "text is not dark on grey:"$'\n'"${report%$'\n'}"
        sleep 0.2
    done
    printf '%s' "$report"
    [ "$(pixels "$shot" "$x" "$y")" = 192,192,192 ] ||
        fail "the window background is $(pixels "$shot" "$x" "$y"), not 192,192,192"
}

# The main window, as pipquin-look draws it with the game's own look: every figure 0.
zeros="0 0 0 0 0 0 0 0 0 0 0 0 0"
wait_for 10 0.2 eval 'look_main && [ "${SEEN[scorecard]}" = "as drawn" ] &&
    [ "${SEEN[scores]} ${SEEN[totals]}" = "$zeros 0 0 0 0 0" ]' ||
    fail "the scorecard is not drawn as the game draws it: scorecard ${SEEN[scorecard]:-unread}," \
        "scores ${SEEN[scores]:-unread}, totals ${SEEN[totals]:-unread}"
note "the scorecard shows black text on grey, as the game draws it"

click_button "Hi Scores"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window"
wait_for 10 0.2 eval 'look_window "$hof" hof && [ "${SEEN[hall of fame]}" = "as drawn" ] &&
    [ "${SEEN[new entry]}" = none ]' ||
    fail "the hall of fame is not drawn as the game draws it: ${SEEN[hall of fame]:-unread}," \
        "new entry ${SEEN[new entry]:-unread}"
note "the hall of fame shows black text on grey, as the game draws it"
close_hall_of_fame "$hof"

# Prints how many pixels of image $1 are white.
white_pixels() {
    convert "$1" -fill black +opaque white -format '%[fx:int(mean*w*h+.5)]' info:- 2>/dev/null
}

play_game
[ "$END_KIND" = input ] || fail "the total did not rank: the $END_KIND window showed"
prompt="$E2E_TMP/prompt.png"
# The text field, some 370 x 20 pixels, is white: far more white than the buttons' edges show.
wait_for 10 0.2 eval 'import -window "$END_WIN" "$prompt" 2>/dev/null &&
    [ "$(pixels "$prompt" 2 2)" = 192,192,192 ] && [ "$(white_pixels "$prompt")" -ge 2000 ]' ||
    fail "the name prompt is not a white field on grey: corner $(pixels "$prompt" 2 2)," \
        "$(white_pixels "$prompt") white pixels"
cp "$prompt" "$E2E_OUT/name-prompt.png"
# Its buttons have no icons: GTK's stock ones would bring a red disc and a green tick.
coloured=$(convert "$prompt" -fx '(r>g+0.2&&r>b+0.2)||(g>r+0.15&&g>b+0.15)' \
    -format '%[fx:int(mean*w*h+.5)]' info:- 2>/dev/null)
[ "$coloured" = 0 ] || fail "the name prompt shows $coloured red or green pixels: icons on its buttons"
note "the name prompt shows a white text field on grey ($(white_pixels "$prompt") white pixels)"
answer_input_box "$END_WIN" Dusk
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window after the name prompt"
close_hall_of_fame "$hof"

exit_game
