# Helpers shared by the end-to-end tests, sourced by each test script.
#
# Each test gets an X server of its own (Xvfb on a free display), a window manager
# (openbox, so that windows get title bars and close requests go through a real WM)
# and a throw-away home; everything is torn down when the script exits.
#
# Environment: PIPQUIN_BIN (the game), E2E_OUT (where screenshots and logs go).

set -u
set -o pipefail

: "${PIPQUIN_BIN:?PIPQUIN_BIN must name the pipquin executable}"
E2E_OUT=${E2E_OUT:-$PWD}
mkdir -p "$E2E_OUT"

for tool in Xvfb xauth xdotool xwininfo xprop import convert openbox wmctrl; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing tool: $tool ('make deps' installs it)" >&2
        exit 1
    fi
done

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/pipquin-e2e.XXXXXX")
XVFB_PID=
WM_PID=
GAME_PID=
GAME_LOG=

# The title of the main window (two spaces before the v).
MAIN_TITLE='Pipquin  v1.0.0'

e2e_cleanup() {
    local pid
    for pid in $GAME_PID $WM_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null
    done
    for pid in $GAME_PID $WM_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$GAME_LOG" ] && [ -s "$GAME_LOG" ]; then
        echo "--- game output ---" >&2
        cat "$GAME_LOG" >&2
    fi
    exit 1
}

note() {
    echo "$*"
}

# Milliseconds since the epoch.
now_ms() {
    local t=${EPOCHREALTIME//[!0-9]/}
    echo $((t / 1000))
}

# Polls a command until it succeeds; gives up after the time-out (seconds, may be fractional).
wait_for() {
    local timeout=$1 step=$2
    shift 2
    local deadline=$(($(now_ms) + ${timeout%.*} * 1000))
    while ! "$@"; do
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep "$step"
    done
}

# --- X server and window manager ---------------------------------------------------------

start_x() {
    local cookie auth="$E2E_TMP/xauth"
    cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
    : >"$auth"
    xauth -q -f "$auth" add :0 . "$cookie"
    # 96 dots per inch: 15 twips make one pixel, as the layout is written. No reset when the
    # last client leaves: a client connecting in that moment would be turned away.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset -auth "$auth" \
        3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for 30 0.05 grep -q '^[0-9]' "$E2E_TMP/display" || fail "Xvfb did not start"
    local n
    n=$(head -n1 "$E2E_TMP/display")
    xauth -q -f "$auth" add ":$n" . "$cookie"
    export DISPLAY=":$n" XAUTHORITY="$auth"
    wait_for 30 0.05 xwininfo -root >/dev/null 2>&1 || fail "cannot reach X server $DISPLAY"
    note "X server on $DISPLAY"
}

start_wm() {
    openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    WM_PID=$!
    wait_for 30 0.1 wmctrl -m >/dev/null 2>&1 || fail "window manager did not start: $(cat "$E2E_TMP/wm.log")"
}

# A throw-away home for everything the game and the window manager touch.
make_home() {
    export HOME="$E2E_TMP/home"
    export XDG_CONFIG_HOME="$E2E_TMP/config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export XDG_CACHE_HOME="$E2E_TMP/cache"
    export XDG_DATA_HOME="$E2E_TMP/data"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SESSION_MANAGER
    export QT_QPA_PLATFORM=xcb
}

e2e_setup() {
    make_home
    start_x
    start_wm
}

SETTINGS_FILE() {
    echo "$XDG_CONFIG_HOME/Pipquin/Pipquin.ini"
}

# --- the game ------------------------------------------------------------------------------

start_game() {
    # The output of the latest run stays behind for a look after a failure.
    GAME_LOG="$E2E_OUT/game.log"
    "$PIPQUIN_BIN" >"$GAME_LOG" 2>&1 &
    GAME_PID=$!
}

# True while the process has not ended (a zombie has ended: it only waits to be reaped).
game_running() {
    local state
    [ -n "$GAME_PID" ] || return 1
    state=$(awk '{ print $3 }' "/proc/$GAME_PID/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# Waits up to $1 seconds for the game to end; sets GAME_STATUS and GAME_END_MS (ms waited).
wait_game_end() {
    local timeout_ms=$1 start
    start=${2:-$(now_ms)}
    while game_running; do
        if [ $(($(now_ms) - start)) -gt "$timeout_ms" ]; then
            GAME_END_MS=$(($(now_ms) - start))
            return 1
        fi
        sleep 0.01
    done
    GAME_END_MS=$(($(now_ms) - start))
    wait "$GAME_PID"
    GAME_STATUS=$?
    GAME_PID=
    return 0
}

# A sanitizer or Qt fatal report in the game's output is a failure even at status 0.
check_game_log() {
    if grep -Eq 'AddressSanitizer|LeakSanitizer|runtime error:|QFATAL|Segmentation fault' \
        "$GAME_LOG"; then
        fail "the game reported an error"
    fi
}

# Finds a visible top-level window of the game by its title (a regular expression).
find_window() {
    xdotool search --all --onlyvisible --pid "$GAME_PID" --name "$1" 2>/dev/null | head -n1
}

# Waits for a window titled $1; prints its id.
wait_window() {
    local title=$1 timeout=${2:-30} deadline id
    deadline=$(($(now_ms) + timeout * 1000))
    while :; do
        id=$(find_window "$title")
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
            echo "$id"
            return 0
        fi
        game_running || return 1
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# Waits until no visible window titled $1 is left.
wait_window_gone() {
    local title=$1 timeout=${2:-30}
    wait_for "$timeout" 0.05 test -z "$(find_window "$title")"
}

# Sets WIN_X WIN_Y WIN_W WIN_H: the inner area of window $1 on the screen.
window_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    WIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
    WIN_W=$(awk '/Width:/ { print $NF }' <<<"$info")
    WIN_H=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# Clicks (button $4, default 1) at twips ($2, $3) of the inner area of window $1. Twips
# become pixels as the game rounds them; plain arithmetic, since forks are dear on a busy
# machine.
click_twips() {
    local win=$1
    window_geometry "$win" || return 1
    xdotool mousemove $((WIN_X + ($2 + 7) / 15)) $((WIN_Y + ($3 + 7) / 15)) click "${4:-1}"
}

# Centres of the main window's controls in twips of its inner area. Children of a frame are
# placed from the frame: fraDice (60, 40), fraTopScorecard (60, 1020),
# fraBottomScorecard (60, 2880).
click_die() { click_twips "$MAIN" $((60 + 120 + 480 * $1 + 217)) $((40 + 180 + 217)); }
click_roll() { click_twips "$MAIN" $((60 + 2520 + 217)) $((40 + 180 + 217)); }
# 0 "New Game", 1 "Hi Scores", 2 "About", 3 "Exit".
click_button() { click_twips "$MAIN" $((3300 + 517)) $((120 + 420 * $1 + 187)); }

# The category captions lblDesc(0..12): tops and widths in twips, in their frame.
CAPTION_TOPS=(300 540 780 1020 1260 1500 300 540 780 1020 1260 1500 1800)
CAPTION_WIDTHS=(735 735 735 735 735 735 1155 855 1095 1095 1035 735 795)
CAPTION_FRAME_TOPS=(1020 1020 1020 1020 1020 1020 2880 2880 2880 2880 2880 2880 2880)
click_caption() {
    click_twips "$MAIN" $((60 + 180 + 200)) $((CAPTION_FRAME_TOPS[$1] + CAPTION_TOPS[$1] + 97))
}

# --- screenshots ---------------------------------------------------------------------------

# Grabs the inner area of the main window into $1.
grab_main() {
    import -window "$MAIN" "$1" 2>/dev/null
}

# Prints the state of the 13 captions in a grab $1 of the main window's inner area: one word
# per caption, "open" (text in the open colour), "closed" (black text) or "other".
caption_states() {
    local shot=$1 k crop ops=()
    # Per caption two masks: the pixels in the open colour, and the pure black ones. A mask
    # whose minimum is 0 found some.
    for k in {0..12}; do
        crop="$((CAPTION_WIDTHS[k] / 15 - 2))x13+$(((60 + 180) / 15))"
        crop+="+$(((CAPTION_FRAME_TOPS[k] + CAPTION_TOPS[k] + 7) / 15))"
        ops+=("(" mpr:shot -crop "$crop" +repage -fill white +opaque '#505AFA'
            -fill black -opaque '#505AFA' ")")
        ops+=("(" mpr:shot -crop "$crop" +repage -fill white +opaque '#000000' ")")
    done
    convert "$shot" -write mpr:shot +delete "${ops[@]}" -colorspace gray -format '%[min]\n' \
        info:- 2>/dev/null |
        awk '{ v[NR] = $1 }
             END {
                 if (NR != 26) exit 1
                 for (k = 0; k < 13; ++k) {
                     o = v[2 * k + 1]; b = v[2 * k + 2]
                     printf "%s%s", (o == 0 ? "open" : b == 0 ? "closed" : "other"),
                         (k < 12 ? " " : "\n")
                 }
             }'
}

# A digest of the pixels of the five dice in a grab of the main window.
dice_digest() {
    convert "$1" -crop "160x29+$(((60 + 120) / 15))+$(((40 + 180 + 7) / 15))" +repage -depth 8 \
        rgb:- | md5sum | cut -c1-32
}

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

# The five lamps in a grab of the main window: "free" (green), "held" (red) or "off".
lamp_states() {
    local i pts=()
    for i in {0..4}; do
        pts+=($((20 + 32 * i + 6)) 51)
    done
    pixels "$1" "${pts[@]}" | awk '{
        s = $1 == "0,255,0" ? "free" : $1 == "255,0,0" ? "held" : "off"
        printf "%s%s", s, (NR < 5 ? " " : "\n") }'
}

# The roll button in a grab of the main window: "hidden", or how many pips its tile shows
# (raised or pressed alike: a pressed tile has its pips one pixel further right).
roll_state() {
    pixels "$1" 186 29 191 29 192 29 191 22 192 22 191 36 192 36 | awk -F, '
        function bright(i) { split(p[i], c, ","); return c[1] > 180 && c[2] > 180 }
        { p[NR] = $0 }
        END {
            if (p[1] == "192,192,192") { print "hidden"; exit }
            n = 0
            if (bright(2) || bright(3)) ++n
            if (bright(4) || bright(5)) ++n
            if (bright(6) || bright(7)) ++n
            print n
        }'
}

# Waits until the main window is idle at the start of a turn: the roll button shows one pip
# (the automatic roll is over) and every lamp is free. Prints the caption states.
wait_turn_ready() {
    local timeout=${1:-60} deadline shot="$E2E_TMP/ready.miff"
    deadline=$(($(now_ms) + timeout * 1000))
    while :; do
        game_running || return 1
        if grab_main "$shot" && [ "$(roll_state "$shot")" = 1 ] &&
            [ "$(lamp_states "$shot")" = "free free free free free" ]; then
            return 0
        fi
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# Grabs window $1 with its window-manager frame (title bar and border) into $2.
grab_framed() {
    local win=$1 out=$2 extents l r t b
    window_geometry "$win" || return 1
    extents=$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    import -window root -crop "$((WIN_W + l + r))x$((WIN_H + t + b))+$((WIN_X - l))+$((WIN_Y - t))" \
        +repage "$out" 2>/dev/null
}

# Asks the window manager to close window $1, as its title bar's close button does: the
# client gets WM_DELETE_WINDOW.
close_request() {
    wmctrl -i -c "$1"
}

# Starts the game and waits for its main window; sets MAIN.
launch() {
    start_game
    MAIN=$(wait_window "^$MAIN_TITLE\$") || fail "the main window did not show"
}

# Presses Exit and checks the game ends at once with status 0.
exit_game() {
    local t0
    t0=$(now_ms)
    click_button 3
    wait_game_end 1000 "$t0" || fail "still running ${GAME_END_MS} ms after Exit"
    [ "$GAME_STATUS" -eq 0 ] || fail "exit status $GAME_STATUS after Exit"
    check_game_log
    note "Exit ended the game in ${GAME_END_MS} ms with status 0"
}

# The windows at the end of a game, by title.
INPUT_TITLE='^Pipquin - New Hi Score!!!$'
HOF_TITLE='^Pipquin - Top Ten Hall of Fame$'
MSG_TITLE='^Pipquin$'

# Scores every category in turn, 0 to 12, each as soon as the game takes the click, and
# checks after each that exactly the categories scored so far are closed. Returns when the
# last click has brought up the end of the game; sets END_KIND ("input" or "message") and
# END_WIN.
play_game() {
    local k deadline states shot="$E2E_TMP/play.miff" want j
    END_KIND=
    END_WIN=
    for k in {0..12}; do
        deadline=$(($(now_ms) + 120000))
        while :; do
            game_running || fail "the game ended while category $k was being scored"
            # Clicks that fall in a roll are ignored by the game; the next one counts.
            click_caption "$k"
            sleep 0.2
            if [ "$k" -eq 12 ]; then
                END_WIN=$(find_window "$INPUT_TITLE")
                [ -n "$END_WIN" ] && END_KIND=input && break
                END_WIN=$(find_window "$MSG_TITLE")
                [ -n "$END_WIN" ] && END_KIND=message && break
            fi
            grab_main "$shot" && states=$(caption_states "$shot") || states=
            [ "$k" -lt 12 ] && [ "$(cut -d' ' -f$((k + 1)) <<<"$states")" = closed ] && break
            [ "$(now_ms)" -ge "$deadline" ] && fail "category $k was never scored ($states)"
        done
        [ "$k" -eq 12 ] && break
        want=
        for j in {0..12}; do
            if [ "$j" -le "$k" ]; then want+="closed"; else want+="open"; fi
            [ "$j" -lt 12 ] && want+=" "
        done
        [ "$states" = "$want" ] || fail "after scoring category $k the captions read: $states"
    done
    note "scored all 13 categories; the game ends with the $END_KIND window"
    # Let the window manager map and focus it.
    wait_window "^$(xdotool getwindowname "$END_WIN")\$" 10 >/dev/null
}

# Types a name into the new-hi-score input box and confirms it with Enter.
answer_input_box() {
    local win=$1 name=$2
    timeout 10 xdotool windowactivate --sync "$win" >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 "$name"
    xdotool key Return
    wait_for 20 0.1 test -z "$(find_window "$INPUT_TITLE")" || fail "the input box stayed open"
}

# Presses OK in the hall of fame window.
close_hall_of_fame() {
    local win=$1
    click_twips "$win" $((3900 + 427)) $((2940 + 187))
    wait_window_gone "$HOF_TITLE" 20 || fail "OK did not close the hall of fame window"
}

# Presses OK in the message window.
close_message() {
    local win=$1
    click_twips "$win" $((1823 + 517)) $((2640 + 187))
    wait_window_gone "$MSG_TITLE" 20 || fail "OK did not close the message window"
}

# Presses Return in window $1, titled $2, whose OK holds the focus; it must close.
close_with_return() {
    local win=$1 title=$2
    timeout 10 xdotool windowactivate --sync "$win" >/dev/null 2>&1
    xdotool key Return
    wait_window_gone "$title" 20 || fail "Return did not close the window $title"
}

# After the end of a game: every caption open again and the new game's first roll made.
check_new_game() {
    local shot="$E2E_TMP/new.miff" all="open open open open open open open open open open open open open"
    wait_for 60 0.2 eval 'grab_main "$shot" && [ "$(caption_states "$shot")" = "$all" ]' ||
        fail "no new game after the end of the game: captions $(caption_states "$shot")"
    wait_turn_ready 60 || fail "the new game's opening did not end"
    game_running || fail "the game is gone"
    note "a new game is open"
}

# Waits for a visible window of the game, other than the main window, of the given inner
# size (the about window has no title to find it by); prints its id.
wait_window_sized() {
    local w=$1 h=$2 timeout=${3:-20} deadline id
    deadline=$(($(now_ms) + timeout * 1000))
    while game_running; do
        for id in $(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' 2>/dev/null); do
            [ "$id" = "$MAIN" ] && continue
            if window_geometry "$id" 2>/dev/null && [ "$WIN_W" = "$w" ] && [ "$WIN_H" = "$h" ]; then
                echo "$id"
                return 0
            fi
        done
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
    return 1
}
