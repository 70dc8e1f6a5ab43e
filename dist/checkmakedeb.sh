#!/bin/bash
# make deb says why it cannot build, before it builds anything: from a folder that is not a
# git work tree, and from a work tree that lacks a tracked file (the last one git lists too).
#
# checkmakedeb.sh <makedeb.sh>
set -u -o pipefail
makedeb=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pipquin-makedeb.XXXXXX")
trap 'rm -rf "$work"' EXIT
status=0

# expect <case> <text the message must hold> <source tree>
expect() {
    local out code
    out=$(bash "$2" "$work/out" 1 2>&1 </dev/null)
    code=$?
    if [ $code = 0 ] || [[ $out != *"$3"* ]]; then
        echo "FAIL: $1: exit $code, and the message does not say \"$3\":" >&2
        sed 's/^/  | /' <<<"$out" >&2
        status=1
    else
        echo "$1: exit $code, says:"
        sed 's/^/  | /' <<<"$out"
    fi
}

# A copy of the script in a tree of its own: it builds the tree it is in.
tree() {
    rm -rf "$work/tree" "$work/out"
    mkdir -p "$work/tree/dist" "$work/tree/debian"
    cp "$makedeb" "$work/tree/dist/makedeb.sh"
    printf '%s\n' 'pipquin (1.0.0) unstable; urgency=medium' '' '  * A release.' '' \
        ' -- A <a@example.org>  Tue, 15 Dec 2026 12:00:00 +0000' >"$work/tree/debian/changelog"
}

tree
expect "not a work tree" "$work/tree/dist/makedeb.sh" "is not a git work tree"

tree
git -C "$work/tree" init -q
touch "$work/tree/zz-last"
git -C "$work/tree" add -A
rm "$work/tree/zz-last" "$work/tree/debian/changelog"
expect "tracked files missing" "$work/tree/dist/makedeb.sh" "missing from the work tree:
  debian/changelog
  zz-last"
exit $status
