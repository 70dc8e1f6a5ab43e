#!/bin/bash
# Builds the game's Debian packages as a build daemon would, without running the tests (make
# test runs them): the files git tracks, as they are in the work tree, are copied to
# <folder>/pipquin-<version>/ and dpkg-buildpackage builds the source package and the binary
# ones there, so that they land in <folder> and nothing is written into the source tree. Says
# why when it cannot; prints the .deb's path last.
#
# makedeb.sh <folder> [<jobs>] [--for-tests]
# --for-tests (make test): without debug information, and so without the debug symbols package,
# which halves the compile; -g changes no instruction of the game the tests play.
set -euo pipefail

fail() {
    echo "make deb: $*" >&2
    exit 1
}

[ $# -ge 1 ] || { echo "usage: $0 <folder> [<jobs>]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
jobs=${2:-$(nproc)}
options="nocheck parallel=$jobs"
strip=()
if [ "${3:-}" = --for-tests ]; then
    options+=" noddebs"
    strip=(DEB_CFLAGS_STRIP=-g DEB_CXXFLAGS_STRIP=-g)
fi

for tool in git dpkg-buildpackage dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || fail "$tool is not installed ('make deps-run' installs it)"
done
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "$source_dir is not a git work tree: the package is built from the files git tracks"
# A tracked file deleted from the work tree is either lost or on its way out: git says which.
missing=$(cd "$source_dir" && git ls-files --deleted)
[ -z "$missing" ] || fail "tracked by git but missing from the work tree:
$(sed 's/^/  /' <<<"$missing")
Restore them (git restore <file>) or remove them from git (git rm <file>)."

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version 2>&1) ||
    fail "no version in debian/changelog: $version"

mkdir -p "$1" || fail "cannot make the folder $1"
out=$(cd "$1" && pwd)
[ "$out" != "$source_dir" ] || fail "$out is the source tree"
tree=$out/pipquin-$version
rm -rf "$tree" "$out"/pipquin_"$version"[._]* "$out"/pipquin-dbgsym_"$version"_*
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z | tar --null -T - -cf -) | tar -C "$tree" -xf - ||
    fail "cannot copy the tracked files to $tree"

cd "$tree"
env "${strip[@]}" DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc --build-profiles=nocheck ||
    fail "dpkg-buildpackage failed in $tree (its output is above)"
debs=("$out"/pipquin_"$version"_*.deb)
[ -f "${debs[0]}" ] || fail "dpkg-buildpackage made no pipquin_${version}_*.deb in $out"
echo "${debs[0]}"
