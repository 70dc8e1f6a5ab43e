#!/bin/bash
# Builds the binary package of the game, without its tests, into a folder outside the source
# tree: the files git tracks (as they are in the work tree) are copied to
# <folder>/pipquin-<version>/, debian/changelog is written there for the version that
# project() in CMakeLists.txt gives, and dpkg-buildpackage runs there, so the .deb lands in
# <folder> and nothing is written into the source tree. Prints the .deb's path last.
#
# makedeb.sh <folder> [<jobs>]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 <folder> [<jobs>]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}

[ "$out" != "$source_dir" ] || { echo "$0: $out is the source tree" >&2; exit 2; }

version=$(sed -n 's/^project(Pipquin VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "$0: no version in project() of CMakeLists.txt" >&2; exit 1; }

tree=$out/pipquin-$version
rm -rf "$tree" "$out"/pipquin_"$version"_*
mkdir -p "$tree"
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null ||
    { echo "$0: $source_dir is not a git work tree" >&2; exit 1; }
# Tracked files deleted from the work tree are left out, as a commit of it would.
git -C "$source_dir" ls-files -z |
    (cd "$source_dir" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -

# One entry for the one version: the release is dated by the last commit, so that a build of
# one commit gives the same package.
date=$(LC_ALL=C date -R -d "@$(git -C "$source_dir" log -1 --format=%ct)")
maintainer=$(sed -n 's/^Maintainer: //p' "$tree/debian/control")
cat >"$tree/debian/changelog" <<END
pipquin ($version) unstable; urgency=medium

  * Pipquin $version.

 -- $maintainer  $date
END

cd "$tree"
# No debug symbols package is made here (noddebs), so none are compiled (-g) only to be stripped.
DEB_BUILD_OPTIONS="nocheck noddebs parallel=$jobs" DEB_CFLAGS_STRIP=-g DEB_CXXFLAGS_STRIP=-g \
    dpkg-buildpackage -b -us -uc --build-profiles=nocheck
deb=$(ls "$out"/pipquin_"$version"_*.deb)
echo "$deb"
