#!/bin/bash
# Builds the binary packages from a source package inside a fresh chroot, as a build daemon
# does: build-essential and the Build-Depends installed without their Recommends, the source
# unpacked into the given folder, and dpkg-buildpackage run there by a user of its own with no
# home, in the given umask, locale and time zone. Run by checkpackage.sh.
#
# chrootbuild.sh <.dsc> <folder> <profile or ""> <jobs> <umask> <LC_ALL> <TZ>
set -euo pipefail
dsc=$1 dir=$2 profile=$3 jobs=$4

apt-get -q -o Acquire::Languages=none update
apt-get -q -y -o APT::Install-Recommends=false build-dep ${profile:+-P "$profile"} "$dsc"
useradd --system --no-create-home --home-dir /nonexistent builder
dpkg-source -x "$dsc" "$dir"
chown -R builder "${dir%/*}"
cd "$dir"
runuser -u builder -- env -i PATH=/usr/bin:/bin HOME=/nonexistent LC_ALL="$6" TZ="$7" \
    DEB_BUILD_OPTIONS="parallel=$jobs${profile:+ $profile}" \
    bash -c 'umask "$1" && shift && exec "$@"' - "$5" \
    dpkg-buildpackage -us -uc -b ${profile:+--build-profiles="$profile"}
