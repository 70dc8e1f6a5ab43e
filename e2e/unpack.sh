#!/bin/bash
# Unpacks the game's Debian package, as built by dist/makedeb.sh, for the end-to-end tests to
# play: nothing is installed.
#
# unpack.sh <folder of the package> <version> <where to unpack>
set -euo pipefail
debs=("$1"/pipquin_"$2"_*.deb)
[ -f "${debs[0]}" ] || { echo "no package pipquin $2 in $1: build it first (make deb)" >&2; exit 1; }
[ ${#debs[@]} = 1 ] || { echo "more than one package pipquin $2 in $1" >&2; exit 1; }
rm -rf "$3"
dpkg-deb -x "${debs[0]}" "$3"
[ -x "$3/usr/games/pipquin" ] || { echo "no /usr/games/pipquin in ${debs[0]}" >&2; exit 1; }
echo "unpacked ${debs[0]} into $3"
