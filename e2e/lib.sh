# Helpers shared by the end-to-end tests, sourced by each test script.
#
# Each test gets an X server of its own (Xvfb on a free display), a window manager
# (openbox, so that windows get title bars and close requests go through a real WM)
# and a throw-away home; everything is torn down when the script exits.
#
# The windows are read from screenshots by pipquin-look, which takes every place and picture
# from the game's own layout and image library; no place or size of a window is written here.
#
# Environment: PIPQUIN_BIN (the game), PIPQUIN_LOOK (pipquin-look), PIPQUIN_VERSION (the
# build's version), E2E_OUT (where screenshots and logs go).

set -u
set -o pipefail

: "${PIPQUIN_BIN:?PIPQUIN_BIN must name the pipquin executable}"
: "${PIPQUIN_LOOK:?PIPQUIN_LOOK must name the pipquin-look executable}"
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

# The title of the main window (two spaces before the v), with the version of the build.
MAIN_TITLE="Pipquin  v${PIPQUIN_VERSION:?PIPQUIN_VERSION must name the version of the build}"

e2e_cleanup() {
    local pid
    for pid in $GAME_PID ${LOOK_PID:-} $WM_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null
    done
    for pid in $GAME_PID ${LOOK_PID:-} $WM_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    # The main window as last read, for a look afterwards.
    [ -f "$E2E_TMP/main.png" ] && cp "$E2E_TMP/main.png" "$E2E_OUT/main-last-read.png"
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
    # E2E_XVFB_ARGS: a test's own settings of the server, such as its key repeat.
    # shellcheck disable=SC2086
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -dpi 96 -nolisten tcp -noreset \
        -auth "$auth" ${E2E_XVFB_ARGS:-} \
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
    unset WAYLAND_DISPLAY SESSION_MANAGER
    # No session bus, and none started for each game through X (dbus-x11 would); a test that
    # wants one starts its own.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    export QT_QPA_PLATFORM=xcb
    # The game in English, whatever the machine's language; a test may ask for another.
    export LANGUAGE=en
}

# --- a session of its own: buses and screen reader ----------------------------------------

# A session bus, and the accessibility bus that the launcher starts and names on it, as a
# desktop gives them. Sets DBUS_SESSION_BUS_ADDRESS. What the buses start in turn (the
# accessibility registry, speech) lives on after them: end_session ends it.
start_session_buses() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || fail "no $launcher ('make deps' installs it)"
    dbus-daemon --session --address="unix:path=$E2E_TMP/session-bus" --nofork --print-address=3 \
        3>"$E2E_TMP/bus-address" 2>"$E2E_TMP/bus.log" &
    SESSION_PIDS+=" $!"
    wait_for 30 0.05 test -s "$E2E_TMP/bus-address" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    "$launcher" --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
    SESSION_PIDS+=" $!"
    wait_for 30 0.05 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"
}

# Debian's screen reader Orca, listening to this test's session (start_session_buses first),
# with speech-dispatcher's silent "dummy" voice; what it says goes to $SPOKEN, line by line as
# it says it (see orca_logged.py). Returns once Orca speaks.
start_orca() {
    local python=/usr/bin/python3 # Debian's, which Orca and pyatspi are installed into
    command -v orca >/dev/null || fail "no orca ('make deps' installs it)"
    command -v speech-dispatcher >/dev/null || fail "no speech-dispatcher ('make deps' installs it)"
    # Speech that plays nothing: the dummy voice, through libao's null device.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
CONF
    echo "default_driver=null" >"$HOME/.libao"
    SPOKEN="$E2E_OUT/orca-debug.log"
    : >"$SPOKEN"
    "$python" "$(dirname "${BASH_SOURCE[0]}")/orca_logged.py" "$SPOKEN" >"$E2E_TMP/orca.out" 2>&1 &
    SESSION_PIDS+=" $!"
    wait_for 60 0.1 grep -aq "SPEECH OUTPUT: 'Screen reader on.'" "$SPOKEN" ||
        fail "Orca did not start: $(tail -n 20 "$E2E_TMP/orca.out")"
    wait_for 30 0.1 grep -aq "SPEECH DISPATCHER: Speaking" "$SPOKEN" ||
        fail "Orca speaks without speech-dispatcher: $(grep -a "SPEECH" "$SPOKEN" | tail -n 5)"
}

# Ends the given processes: asked first, killed if still there after five seconds.
stop_pids() {
    local pid left deadline=$(($(now_ms) + 5000))
    for pid in "$@"; do
        kill "$pid" 2>/dev/null
    done
    while :; do
        left=
        for pid in "$@"; do
            kill -0 "$pid" 2>/dev/null && left+=" $pid"
        done
        [ -z "$left" ] && break
        if [ "$(now_ms)" -ge "$deadline" ]; then
            for pid in $left; do
                kill -9 "$pid" 2>/dev/null
            done
            break
        fi
        sleep 0.05
    done
    for pid in "$@"; do
        wait "$pid" 2>/dev/null
    done
}

# Ends the processes this test's session started: those it started itself, the last started
# first (a screen reader that ends still speaks, and would start speech again), then those that
# the buses and speech started for it, found by the test's own runtime folder in their
# environment (they leave their parent, and other sessions on the machine may run the same
# programs).
SESSION_PIDS=
end_session() {
    local pid env own= started=
    for pid in $SESSION_PIDS; do
        started="$pid $started"
    done
    for pid in $started; do
        stop_pids "$pid"
    done
    for env in /proc/[0-9]*/environ; do
        pid=${env#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        if tr '\0' '\n' 2>/dev/null <"$env" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"; then
            case " $GAME_PID $WM_PID $XVFB_PID " in *" $pid "*) continue ;; esac
            own+=" $pid"
        fi
    done
    [ -z "$own" ] || stop_pids $own
}

# Where to click in the main window, in pixels of its inner area, by name: "die 0".."die 4",
# "roll", "button New Game" (and Hi Scores, About, Exit), "caption 0".."caption 12"; and
# "window", the size of the inner area. In the other windows: "hall of fame OK", "message OK"
# and the like, and the size of each: "hall of fame window", "message window", "about window".
# From pipquin-look, once per test.
declare -A PLACE
read_places() {
    local key value
    while IFS=: read -r key value; do
        PLACE[$key]=${value# }
    done < <("$PIPQUIN_LOOK" --places)
    [ -n "${PLACE[window]:-}" ] || fail "pipquin-look named no places"
}

e2e_setup() {
    make_home
    read_places
    start_x
    start_wm
    start_look
}

SETTINGS_FILE() {
    echo "$XDG_CONFIG_HOME/Pipquin/Pipquin.ini"
}

# Writes the game's hall of fame afresh from the arguments, a name and a score for each rank.
write_hall_of_fame() {
    local ini rank=0
    ini=$(SETTINGS_FILE)
    mkdir -p "$(dirname "$ini")"
    {
        echo "[HiScores]"
        while [ $# -ge 2 ]; do
            rank=$((rank + 1))
            printf 'NAME%02d=%s
SCORE%02d=%s
' "$rank" "$1" "$rank" "$2"
            shift 2
        done
    } >"$ini"
}

# A hall of fame that no total can enter: a game played to its end ends with the message window.
write_hall_of_fame_out_of_reach() {
    local entries=() i
    for i in {1..10}; do
        entries+=("Out of reach" 30000)
    done
    write_hall_of_fame "${entries[@]}"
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

# The game's device pixels per pixel of its layout: QT_SCALE_FACTOR when set. Screenshots are
# read only where it is a whole number; clicks go anywhere.
SCALE=${QT_SCALE_FACTOR:-1}

# Pixels $1 of the layout in device pixels, to the nearest.
scaled() {
    awk -v n="$1" -v s="$SCALE" 'BEGIN { printf "%d", n * s + 0.5 }'
}

# Clicks (button $4, default 1) at pixel ($2, $3) of the inner area of window $1, in pixels of
# the layout.
click_at() {
    local win=$1
    window_geometry "$win" || return 1
    xdotool mousemove $((WIN_X + $(scaled "$2"))) $((WIN_Y + $(scaled "$3"))) click "${4:-1}"
}

# Clicks in the middle of window $1 (button $2, default 1).
click_middle() {
    window_geometry "$1" || return 1
    click_at "$1" $((WIN_W / 2)) $((WIN_H / 2)) "${2:-1}"
}

# Clicks the control at the place named $1, in window $2 (the main window when not given).
click_place() {
    local x y
    read -r x y <<<"${PLACE[$1]:?no place named $1}"
    click_at "${2:-$MAIN}" "$x" "$y"
}

# Dice and captions by index; the buttons by caption: "New Game", "Hi Scores", "About", "Exit".
click_die() { click_place "die $1"; }
click_roll() { click_place roll; }
click_button() { click_place "button $1"; }
click_caption() { click_place "caption $1"; }

# --- screenshots ---------------------------------------------------------------------------

# Grabs the main window and reads it with pipquin-look; fails when either cannot be done. Sets
# SEEN[dice] (five faces 1..6), SEEN[lamps] (off, free or held), SEEN[roll] (hidden, or the
# pips of the roll button, "2 pressed" while it is held down), SEEN[captions] (open, closed or
# other, for the 13 categories), SEEN[scores] (the 13 scores), SEEN[totals] (the five totals,
# the grand total last) and SEEN[scorecard] ("as drawn" when both scorecard frames are, to the
# pixel, what the game draws for what was read). Words are apart by single spaces; whatever
# cannot be read is "?" (a die, a lamp, the roll button, a number) or "other" (a caption).
declare -A SEEN
look_main() {
    look_window "$MAIN" main && [ -n "${SEEN[scorecard]:-}" ]
}

# Grabs window $1 into $E2E_TMP/$2.png and reads it with pipquin-look into SEEN; fails when
# either cannot be done. Of the hall of fame window it reads SEEN[hall of fame] ("as drawn"
# when every pixel but the buttons' is what the game draws for the stored table) and
# SEEN[new entry] ("none", or the rank of the row marked as the new entry).
look_window() {
    local shot="$E2E_TMP/$2.png"
    SEEN=()
    if [ "$SCALE" = 1 ]; then
        ask_look "$shot $1"
    else
        # On a scaled screen every pixel of the layout is a square of device pixels: one of
        # each is the window as drawn at 1x.
        import -window "$1" "$shot" 2>/dev/null && mogrify -sample "$((100 / SCALE))%" "$shot" &&
            ask_look "$shot"
    fi && [ -n "${SEEN[window]:-}" ]
}

# Sends a request to the test's pipquin-look (start_look) and reads its answer into SEEN, up to
# the empty line that ends it.
ask_look() {
    local line
    echo "$1" >&"$LOOK_IN" || return 1
    while IFS= read -r -t 30 line <&"$LOOK_OUT"; do
        [ -n "$line" ] || return 0
        SEEN[${line%%: *}]=${line#*: }
    done
    return 1
}

# One pipquin-look for the whole test, on its X server: a program started for each look, polled
# ten times a second, would take a core from the game it watches.
start_look() {
    coproc LOOK { exec "$PIPQUIN_LOOK" --serve 2>>"$E2E_TMP/look.log"; }
    LOOK_IN=${LOOK[1]} LOOK_OUT=${LOOK[0]}
}

# Waits until the main window is idle at the start of a turn: the roll button shows one pip
# (the automatic roll is over) and every lamp is free.
wait_turn_ready() {
    local timeout=${1:-60} deadline
    deadline=$(($(now_ms) + timeout * 1000))
    while :; do
        game_running || return 1
        if look_main && [ "${SEEN[roll]}" = 1 ] &&
            [ "${SEEN[lamps]}" = "free free free free free" ]; then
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
    click_button Exit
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
    local k deadline states want j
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
            look_main && states=${SEEN[captions]} || states=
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

# Clicks OK in the hall of fame window $1.
click_hall_of_fame_ok() {
    click_place "hall of fame OK" "$1"
}

# Presses OK in the hall of fame window.
close_hall_of_fame() {
    local win=$1
    click_hall_of_fame_ok "$win"
    wait_window_gone "$HOF_TITLE" 20 || fail "OK did not close the hall of fame window"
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
    local all="open open open open open open open open open open open open open"
    wait_for 60 0.2 eval 'look_main && [ "${SEEN[captions]}" = "$all" ]' ||
        fail "no new game after the end of the game: captions ${SEEN[captions]:-unread}"
    wait_turn_ready 60 || fail "the new game's opening did not end"
    game_running || fail "the game is gone"
    note "a new game is open"
}

# Waits for a visible window of the game, other than the main window, of the inner size of the
# window named $1 in PLACE ("about window": the about window has no title to find it by);
# prints its id.
wait_window_sized() {
    local w h timeout=${2:-20} deadline id
    read -r w h <<<"${PLACE[$1]:?no window named $1}"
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
