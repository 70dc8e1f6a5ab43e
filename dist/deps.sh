#!/bin/bash
# Installs with apt what is missing, as the package's own files list it:
#   deps.sh nocheck        building and running the game (make run, make deb): the
#                          Build-Depends without those of the tests, and the fixed part of the
#                          package's Depends and Recommends (debian/control);
#   deps.sh                all that, the tests' Build-Depends, and what the tests that play the
#                          installed game need (debian/tests/control) (make test);
#   deps.sh check-package  Debian's tools that make check-package runs.
# Needs nothing but apt: build-dep reads debian/control itself and brings build-essential along.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tools of make check-package: chroots made from the mirror, the install, removal and purge
# test, the runner of debian/tests, the comparison of two builds, and the package checker.
check_tools="mmdebstrap, piuparts, autopkgtest, diffoscope-minimal, lintian, dpkg-dev"

# fields <file> <stanza start> <field>...: the fields of the stanzas from the one that starts
# with that line on, continuation lines joined, comments, substitution variables and
# autopkgtest's own names (@, @builddeps@) dropped.
fields() {
    awk -v start="$2" -v want=" ${*:3} " '
        $0 ~ start { on = 1 }
        !on || /^#/ { next }
        /^[A-Za-z-]+:/ { field = $1; sub(/:$/, "", field) }
        index(want, " " field " ") { sub(/^[A-Za-z-]+:/, ""); printf "%s,", $0 }' "$1" |
        tr -s ' \t' ' ' | sed 's/\${[^}]*}//g; s/@builddeps@//g; s/@//g' |
        tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' | paste -sd, | sed 's/,/, /g'
}

profile=()
needs=
case "${1:-}" in
nocheck)
    profile=(-P nocheck)
    needs=$(fields debian/control '^Package:' Depends Recommends)
    ;;
"")
    needs="$(fields debian/control '^Package:' Depends Recommends)"
    needs+=", $(fields debian/tests/control '^Tests:' Depends)"
    ;;
check-package)
    needs=$check_tools
    ;;
*)
    echo "usage: $0 [nocheck | check-package]" >&2
    exit 2
    ;;
esac

build_dep=yes
[ "${1:-}" = check-package ] && build_dep=

missing() {
    local plan
    # A machine whose package lists were never read cannot tell: count that as missing.
    plan=$({ { [ -z "$build_dep" ] || apt-get -s build-dep "${profile[@]}" ./; } &&
        apt-get -s satisfy "$needs"; } 2>&1) || return 0
    grep -q '^Inst ' <<<"$plan"
}

if missing; then
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    [ -z "$build_dep" ] ||
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y "${profile[@]}" ./
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y "$needs"
fi
