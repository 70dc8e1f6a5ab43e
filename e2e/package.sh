#!/bin/bash
# The Debian package as a player gets it: built from this tree without its tests (or, with
# PIPQUIN_E2E_PACKAGE_DIR, as make deb built it there), checked by lintian (no error, no
# warning), unpacked into a folder of its own (nothing is installed), its desktop file, metainfo
# and manual page checked, and the unpacked game played on Xvfb: a turn, the hall of fame opened
# and closed, and Exit ending it with status 0. With PIPQUIN_E2E_INSTALLED_GAME (autopkgtest),
# the same checks on the package as dpkg installed it, and lintian on the packages only when
# PIPQUIN_E2E_PACKAGE_DIR names them.
source "$(dirname "$0")/lib.sh"

# lint <.changes>: the tags below a warning are shown for a look, and fail nothing.
lint() {
    lintian --fail-on error,warning -I --pedantic "$1" >"$E2E_OUT/lintian.log" 2>&1 ||
        { cat "$E2E_OUT/lintian.log" >&2; fail "lintian"; }
    sed 's/^/lintian: /' "$E2E_OUT/lintian.log"
}

# The one package of this version in a folder.
built_package() {
    local debs=("$1"/pipquin_"$PIPQUIN_VERSION"_*.deb)
    [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] ||
        fail "not one package pipquin $PIPQUIN_VERSION in $1: ${debs[*]}"
    echo "${debs[0]}"
}

if [ -n "${PIPQUIN_E2E_INSTALLED_GAME:-}" ]; then
    root=
    version=$(dpkg-query -W -f '${Version}' pipquin) || fail "the package pipquin is not installed"
    [ "$version" = "$PIPQUIN_VERSION" ] ||
        fail "the installed package is $version, not $PIPQUIN_VERSION"
    if [ -n "${PIPQUIN_E2E_PACKAGE_DIR:-}" ]; then
        deb=$(built_package "$PIPQUIN_E2E_PACKAGE_DIR") || exit 1
        lint "${deb%.deb}.changes"
    else
        note "no built packages given: lintian left to whoever built them"
    fi
    files=$(dpkg-query -L pipquin | sed 's|^/\.$|/|')
    scripts=$(cd /var/lib/dpkg/info && ls pipquin.{preinst,postinst,prerm,postrm} 2>/dev/null)
else
    root=$E2E_OUT/unpacked
    rm -rf "$root"
    if [ -n "${PIPQUIN_E2E_PACKAGE_DIR:-}" ]; then
        deb=$(built_package "$PIPQUIN_E2E_PACKAGE_DIR") || exit 1
        note "the package make deb built: $deb"
    else
        deb_dir=$E2E_OUT/deb
        rm -rf "$deb_dir"
        log=$E2E_OUT/build.log
        t0=$(now_ms)
        # Two jobs, as make test's machine has two cores.
        "$PIPQUIN_SOURCE_DIR/dist/makedeb.sh" "$deb_dir" 2 >"$log" 2>&1 ||
            { tail -n 40 "$log" >&2; fail "the package did not build (log: $log)"; }
        deb=$(tail -n1 "$log")
        [ -f "$deb" ] || fail "no package: $deb"
        note "built $(basename "$deb") in $((($(now_ms) - t0) / 1000)) s"
    fi
    [ "$(dpkg-deb -f "$deb" Version)" = "$PIPQUIN_VERSION" ] ||
        fail "the package's version is $(dpkg-deb -f "$deb" Version), not $PIPQUIN_VERSION"
    lint "${deb%.deb}.changes"
    files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|')
    scripts=$(dpkg-deb -I "$deb" | grep -Ew 'preinst|postinst|prerm|postrm')
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
fi

# A removal leaves the player's settings alone: the package holds nothing outside /usr and has
# no script of its own to run.
outside=$(grep -Ev '^/(usr(/.*)?)?$' <<<"$files")
[ -z "$outside" ] || fail "the package holds files outside /usr: $outside"
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"

id=org.pipquin.Pipquin
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
man=$root/usr/share/man/man6/pipquin.6.gz
for f in "$desktop" "$metainfo" "$man" "$root/usr/share/icons/hicolor/48x48/apps/$id.png"; do
    [ -f "$f" ] || fail "not in the package: ${f#"$root"}"
done
# Games go in /usr/games, and the launcher starts the one there.
[ -x "$root/usr/games/pipquin" ] || fail "no /usr/games/pipquin in the package"
! grep -q '/bin/' <<<"$files" || fail "a program outside /usr/games"
# By its full path: a session's PATH may lack /usr/games.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_line" = /usr/games/pipquin ] || fail "the launcher runs $exec_line"

out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $out"
# groff's complaints go to standard error: none.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" >"$E2E_OUT/pipquin.6.txt" 2>"$E2E_OUT/man.err" ||
    fail "man could not render the manual page: $(cat "$E2E_OUT/man.err")"
[ ! -s "$E2E_OUT/man.err" ] || fail "man warns: $(cat "$E2E_OUT/man.err")"
grep -q 'Pipquin.ini' "$E2E_OUT/pipquin.6.txt" || fail "the manual page does not say where the hall of fame is"
# And in each language the game speaks, where man looks for that language.
for lang in de es fr; do
    page=$root/usr/share/man/$lang/man6/pipquin.6.gz
    [ -f "$page" ] || fail "no manual page in $lang"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$E2E_OUT/pipquin.$lang.6.txt" 2>"$E2E_OUT/man.err" ||
        fail "man could not render the $lang manual page: $(cat "$E2E_OUT/man.err")"
    [ ! -s "$E2E_OUT/man.err" ] || fail "man warns on the $lang page: $(cat "$E2E_OUT/man.err")"
    grep -q 'Pipquin.ini' "$E2E_OUT/pipquin.$lang.6.txt" || fail "the $lang manual page does not say where the hall of fame is"
done
note "desktop file, metainfo and manual page pass"

PIPQUIN_BIN=$root/usr/games/pipquin
e2e_setup
launch
wait_turn_ready 60 || fail "the opening flash and roll did not end"

# A turn: hold a die, roll once more, score the first category.
click_die 0
wait_for 20 0.1 eval 'look_main && [ "${SEEN[lamps]}" = "held free free free free" ]' ||
    fail "a click on the first die did not hold it: lamps ${SEEN[lamps]:-unread}"
click_roll
wait_for 60 0.1 eval 'look_main && [ "${SEEN[roll]}" = 2 ]' ||
    fail "the roll did not end (roll button: ${SEEN[roll]:-unread})"
read -ra dice <<<"${SEEN[dice]}"
ones=0
for d in "${dice[@]}"; do [ "$d" = 1 ] && ones=$((ones + 1)); done
click_caption 0
wait_for 30 0.1 eval 'look_main && [ "${SEEN[captions]%% *}" = closed ]' ||
    fail "a click on Ones did not score it: captions ${SEEN[captions]:-unread}"
read -ra scores <<<"${SEEN[scores]}"
[ "${scores[0]}" = "$ones" ] || fail "Ones scored ${scores[0]} for the dice ${dice[*]}"
note "a turn played: Ones scored $ones"

click_button "Hi Scores"
hof=$(wait_window "$HOF_TITLE" 20) || fail "no hall of fame window"
look_window "$hof" hof && [ "${SEEN[hall of fame]:-}" = "as drawn" ] ||
    fail "the hall of fame reads ${SEEN[hall of fame]:-unread}"
close_hall_of_fame "$hof"

exit_game
