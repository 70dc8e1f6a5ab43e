#!/bin/bash
# Installs a build into a throw-away prefix and checks what lands there: exactly the game, its
# table of perfect play, its manual page, its desktop file, its icon at each size (a PNG of that many pixels square, with transparency)
# and its metainfo, all under one id, the metainfo naming the build's version; then the desktop
# file and the metainfo validators, on the installed files, with warnings counted as failures.
#
# checkinstall.sh <build folder> <bin folder> <data folder> <man folder> <id> <version> <date>
#                 <size>...
set -u -o pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -ge 8 ] || fail "usage: $0 <build> <bindir> <datadir> <mandir> <id> <version> <date> <size>..."
build=$1 bindir=$2 datadir=$3 mandir=$4 id=$5 version=$6 date=$7
shift 7
sizes=("$@")

for tool in identify desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool ('make deps' installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pipquin-install.XXXXXX")
prefix=$work/prefix
# cmake --install writes the list of what it installed into the build folder: the list of a
# real install there must survive this one.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$work/manifest" || fail "cannot keep $manifest"
    trap 'mv -f "$work/manifest" "$manifest"; rm -rf "$work"' EXIT
else
    trap 'rm -f "$manifest"; rm -rf "$work"' EXIT
fi

out=$(cmake --install "$build" --prefix "$prefix" 2>&1) || fail "cmake --install failed: $out"

desktop=$datadir/applications/$id.desktop
metainfo=$datadir/metainfo/$id.metainfo.xml
expected=("$bindir/pipquin" "$mandir/man6/pipquin.6" "$desktop" "$metainfo"
          "$datadir/pipquin/perfectplay.bin")
for lang in de es fr; do
    expected+=("$mandir/$lang/man6/pipquin.6")
done
for n in "${sizes[@]}"; do
    expected+=("$datadir/icons/hicolor/${n}x$n/apps/$id.png")
done

cd "$prefix" || fail "cannot enter $prefix"
found=$(find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
echo "installed under $prefix:"
sed 's/^/  /' <<<"$found"
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
missing=$(LC_ALL=C comm -23 <(echo "$want") <(echo "$found"))
extra=$(LC_ALL=C comm -13 <(echo "$want") <(echo "$found"))
[ -z "$missing" ] || fail "not installed: $missing"
[ -z "$extra" ] || fail "installed but not expected: $extra"

[ -x "$bindir/pipquin" ] || fail "$bindir/pipquin is not executable"

for n in "${sizes[@]}"; do
    icon=$datadir/icons/hicolor/${n}x$n/apps/$id.png
    got=$(identify -format '%m %w %h %A' "$icon" 2>&1) || fail "$icon: $got"
    [ "$got" = "PNG $n $n True" ] || fail "$icon is '$got', not a ${n}x$n PNG with transparency"
done

# One id: the desktop file names the icon by it, and the metainfo is it and launches the
# desktop file of that name.
grep -qxF "Icon=$id" "$desktop" || fail "$desktop: the Icon is not $id"
grep -qF "<id>$id</id>" "$metainfo" || fail "$metainfo: the id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "$metainfo: does not launch $id.desktop"
grep -qF "<release version=\"$version\" date=\"$date\"/>" "$metainfo" ||
    fail "$metainfo: its release is not version $version of $date"
# Started by its full path, wherever the game was installed to.
grep -qx "Exec=/.*/$bindir/pipquin" "$desktop" ||
    fail "$desktop: Exec is not the full path of the game"

# In each language the game speaks: its name, what it is and what it does.
for lang in de es fr; do
    for key in Name GenericName Comment; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "$desktop: no $key[$lang]"
    done
    for element in name summary p; do
        grep -qF "<$element xml:lang=\"$lang\">" "$metainfo" ||
            fail "$metainfo: no $element in $lang"
    done
done

# desktop-file-validate fails on errors only and prints warnings and hints: any line counts.
out=$(desktop-file-validate "$desktop" 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
echo "desktop-file-validate: no complaint"

out=$(appstreamcli validate --no-net --strict --explain "$metainfo" 2>&1) ||
    fail "appstreamcli validate: $out"
echo "appstreamcli validate: $out"
