#!/bin/bash
# The version and the date the build took from debian/changelog are the ones dpkg reads there.
#
# checkrelease.sh <changelog> <version> <date (YYYY-MM-DD)>
set -u -o pipefail
[ $# = 3 ] || { echo "usage: $0 <changelog> <version> <date>" >&2; exit 2; }
version=$(dpkg-parsechangelog -l "$1" -S Version) || exit 1
date=$(dpkg-parsechangelog -l "$1" -S Date) || exit 1
# The day as written, whatever the time zone of the entry.
day=$(LC_ALL=C date -d "$(awk '{ print $2, $3, $4 }' <<<"$date")" +%F) || exit 1
status=0
# The build's version is the upstream part, without a Debian revision.
if [ "${version%-*}" != "$2" ]; then
    echo "FAIL: dpkg reads version $version, the build has $2" >&2
    status=1
fi
if [ "$day" != "$3" ]; then
    echo "FAIL: dpkg reads the date $date ($day), the build has $3" >&2
    status=1
fi
[ $status = 1 ] || echo "the build's release is dpkg's: $version of $day"
exit $status
