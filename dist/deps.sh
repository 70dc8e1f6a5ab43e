#!/bin/bash
# Installs with apt what is missing for building the game and running it, as debian/control
# lists it: its Build-Depends (with `nocheck`, without those only the tests need) and the
# fixed part of the package's Depends and Recommends. Needs nothing but apt: build-dep reads
# debian/control itself and brings build-essential along.
#
# deps.sh [nocheck]
set -euo pipefail
cd "$(dirname "$0")/.."

profile=()
[ "${1:-}" = nocheck ] && profile=(-P nocheck)

# The fields of the binary package, continuation lines joined, substitution variables dropped.
run_needs=$(awk '
    /^Package:/ { bin = 1 }
    bin && /^[A-Za-z-]+:/ { field = $1 }
    bin && /^#/ { next }
    bin && (field == "Depends:" || field == "Recommends:") {
        sub(/^(Depends|Recommends):/, ""); printf "%s", $0
    }' debian/control | tr -s ' \t' ' ' | sed 's/\${[^}]*},\? \?//g; s/^ //; s/,\? *$//')

missing() {
    local plan
    # A machine whose package lists were never read cannot tell: count that as missing.
    plan=$({ apt-get -s build-dep "${profile[@]}" ./ && apt-get -s satisfy "$run_needs"; } 2>&1) ||
        return 0
    grep -q '^Inst ' <<<"$plan"
}

if missing; then
    sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y "${profile[@]}" ./
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get satisfy -y "$run_needs"
fi
