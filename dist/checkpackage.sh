#!/bin/bash
# Debian's own proofs of the game's package, with Debian's tools, each in a Debian 12 chroot
# made from the mirror apt already uses:
#   1. the source package, made from the tracked files as make deb makes it, and lintian on it;
#   2. a build in a chroot holding build-essential and the Build-Depends alone (no Recommends),
#      by a user other than root, with the tests; lintian on its .changes;
#   3. a build with nocheck in a fresh chroot, in another path, minutes later, with another
#      umask, locale and time zone: its .debs byte for byte those of 2, which shows the build
#      reproducible and the tests leaving the packages as they are (diffoscope's report when
#      they differ);
#   4. piuparts: the package installed, removed and purged in a minimal chroot, nothing left;
#   5. autopkgtest: debian/tests against the packages of 2, installed in a chroot.
# The chroots' tarballs are made when missing and kept in PIPQUIN_CHECK_CACHE
# (/var/cache/pipquin-check), with the packages apt downloads into them; the chroots are
# unpacked under /var/tmp and removed at the end. The packages, logs and reports go to <folder>.
#
# checkpackage.sh <folder> [<jobs>]
# PIPQUIN_CHECK_E2E: the end-to-end tests autopkgtest runs, a ctest regular expression, or
# `all` for every one.
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 <folder> [<jobs>]" >&2; exit 2; }
if [ "$(id -u)" != 0 ]; then
    # Chroots and mounts.
    command -v sudo >/dev/null || { echo "$0: needs root, or sudo" >&2; exit 1; }
    exec sudo --preserve-env=PIPQUIN_CHECK_CACHE,PIPQUIN_CHECK_E2E "$0" "$@"
fi

source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
cache=${PIPQUIN_CHECK_CACHE:-/var/cache/pipquin-check}
# The tests that play the game in each way it is shown: on X with a window manager, through
# AT-SPI, to Orca, on Wayland, and installed; make test plays them all on the same build.
e2e=${PIPQUIN_CHECK_E2E:-^e2e_(smoke|screen_reader|orca|wayland|package)$}
[ "$e2e" != all ] || e2e=
suite=bookworm
start=$SECONDS

step() {
    echo "== $(date -u +%T) ($((SECONDS - start)) s) $*"
}

fail() {
    echo "check-package: $*" >&2
    exit 1
}

# Runs a step's command with its output in a log, shown when it fails.
logged() {
    local log=$out/logs/$1.log
    shift
    "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; fail "failed: $* (log: $log)"; }
}

rm -rf "$out"/{source,check,nocheck,logs,autopkgtest,diffoscope.txt}
mkdir -p "$out"/{source,check,nocheck,logs} "$cache/archives/partial"

# The Debian mirror apt uses, its lines for the suite, its updates and security, and apt's
# settings for reaching it (a mirror frozen in time has Release files past their dates).
mapfile -t sources < <(apt-get indextargets --format '$(ORIGIN)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' |
    awk -F'|' -v s=$suite '$1 == "Debian" && $4 == "main" &&
        ($3 == s || $3 == s "-updates" || $3 == s "-security") { print "deb " $2 " " $3 " main" }' |
    sort -u)
main_mirror=$(printf '%s\n' "${sources[@]}" | awk -v s=$suite '$3 == s { print $2 }')
[ -n "$main_mirror" ] || fail "apt knows no Debian $suite mirror: run apt-get update first"
mapfile -t apt_settings < <(apt-config dump |
    grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy) ' || true)
# A tarball per mirror, so that another mirror makes a chroot of its own.
key=$( (printf '%s\n' "${sources[@]}" "${apt_settings[@]}") | sha256sum | cut -c1-12)

# tarball <mmdebstrap variant> <file name extension>: made when missing; named by $made.
tarball() {
    made=$cache/$suite-$1-$key.$2
    [ ! -s "$made" ] || return 0
    step "making the $1 chroot of Debian $suite ($made)"
    local opts=() setting
    for setting in "${apt_settings[@]}"; do opts+=(--aptopt="$setting"); done
    logged "mmdebstrap-$1" mmdebstrap --variant="$1" "${opts[@]}" $suite "$cache/new-$1.$2" \
        "${sources[@]}"
    mv "$cache/new-$1.$2" "$made"
}

chroots=()
cleanup() {
    local dir
    for dir in "${chroots[@]}"; do rm -rf --one-file-system "$dir"; done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# new_chroot <tarball>: unpacked into a folder of its own, named by $chroot.
new_chroot() {
    chroot=$(mktemp -d /var/tmp/pipquin-chroot.XXXXXX)
    chroots+=("$chroot")
    tar -C "$chroot" -xf "$1"
    rm -f "$chroot/etc/resolv.conf"
    cp -L /etc/resolv.conf "$chroot/etc/resolv.conf"
}

# mounted <chroot> <command>...: runs the command (outside the chroot) with the chroot's /proc,
# /sys, /dev, a /dev/shm of its own and apt's downloads kept in the cache, in mount and process
# namespaces of its own that take them all away when it ends.
mounted() {
    unshare --mount --propagation private --pid --fork --kill-child bash -euc '
        root=$1 archives=$2
        shift 2
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        "$@"' - "$1" "$cache/archives" "${@:2}"
}

# in_chroot <chroot> <command>...: the command inside it, as root, in a clean environment.
in_chroot() {
    mounted "$1" chroot "$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        DEBIAN_FRONTEND=noninteractive "${@:2}"
}

# build <name> <folder in the chroot> <profile or ""> <umask> <LC_ALL> <TZ>
build() {
    local name=$1 dir=$2 profile=$3
    step "building in a chroot ($name: ${dir}, umask $4, LC_ALL=$5, TZ=$6${profile:+, $profile})"
    new_chroot "$buildd"
    mkdir -p "$chroot${dir%/*}"
    cp "$dsc" "$out/source/pipquin_$version.tar.xz" "$chroot${dir%/*}/"
    cp "$source_dir/dist/chrootbuild.sh" "$chroot/chrootbuild.sh"
    logged "build-$name" in_chroot "$chroot" bash /chrootbuild.sh "${dir%/*}/${dsc##*/}" "$dir" \
        "$profile" "$jobs" "$4" "$5" "$6"
    cp "$chroot${dir%/*}"/*.deb "$chroot${dir%/*}"/*.changes "$chroot${dir%/*}"/*.buildinfo \
        "$out/$name/"
    rm -rf --one-file-system "$chroot"
}

step "the source package"
# As make deb copies it: the tracked files as they are in the work tree.
missing=$(cd "$source_dir" && git ls-files --deleted)
[ -z "$missing" ] || fail "tracked by git but missing from the work tree: $missing"
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$out/source/pipquin-$version
mkdir -p "$tree"
(cd "$source_dir" && git ls-files -z | tar --null -T - -cf -) | tar -C "$tree" -xf -
(cd "$out/source" && logged dpkg-source dpkg-source -b "pipquin-$version")
dsc=$out/source/pipquin_$version.dsc
logged lintian-source lintian --fail-on error,warning -I --pedantic "$dsc"

tarball buildd tar
buildd=$made
# piuparts reads gzip.
tarball minbase tar.gz
minbase=$made

build check "/build/pipquin-$version" "" 0022 C.UTF-8 UTC+12
logged lintian-binary lintian --fail-on error,warning -I --pedantic "$out"/check/*.changes
build nocheck "/build/reproduced/in/another/folder/pipquin" nocheck 0002 C UTC-14

step "comparing the two builds"
same=yes
for deb in "$out"/check/*.deb "$out"/nocheck/*.deb; do
    name=${deb##*/}
    a=$out/check/$name b=$out/nocheck/$name
    [ -f "$a" ] && [ -f "$b" ] || { echo "only one build made $name" >&2; same=; continue; }
    cmp -s "$a" "$b" && continue
    same=
    echo "$name differs; diffoscope's report: $out/diffoscope.txt" >&2
    diffoscope --text "$out/diffoscope.txt" "$a" "$b" >/dev/null 2>&1 || true
done
if [ -z "$same" ]; then
    [ ! -s "$out/diffoscope.txt" ] || head -n 80 "$out/diffoscope.txt" >&2
    fail "the two builds differ"
fi
echo "identical: $(cd "$out/check" && echo *.deb)"

step "piuparts: install, remove and purge"
deb=$(echo "$out"/check/pipquin_"$version"_*.deb)
piuparts_repos=()
for line in "${sources[@]}"; do
    [ "$(awk '{ print $3 }' <<<"$line")" = $suite ] || piuparts_repos+=(--extra-repo="$line")
done
logged piuparts piuparts --basetgz="$minbase" --distribution=$suite --mirror="$main_mirror main" \
    "${piuparts_repos[@]}" "$deb"
grep -F 'PASS:' "$out/logs/piuparts.log" || true

step "autopkgtest${e2e:+ (end-to-end tests $e2e)}"
new_chroot "$buildd"
status=0
# The tarball has no package lists.
mounted "$chroot" autopkgtest --output-dir "$out/autopkgtest" \
    --setup-commands "apt-get -q -o Acquire::Languages=none update" \
    --copy "$out/check:/tmp/pipquin-packages" --env PIPQUIN_E2E_PACKAGE_DIR=/tmp/pipquin-packages \
    ${e2e:+--env "PIPQUIN_E2E_TESTS=$e2e"} \
    "$out"/check/*.deb "$dsc" -- chroot "$chroot" >"$out/logs/autopkgtest.log" 2>&1 || status=$?
grep -A 20 '@@@@@@@@@@@@@@@@@@@@ summary' "$out/logs/autopkgtest.log" || true
[ $status = 0 ] || { tail -n 80 "$out/logs/autopkgtest.log" >&2; fail "autopkgtest: exit $status (log: $out/logs/autopkgtest.log)"; }

step "all passed"
