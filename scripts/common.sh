# shellcheck shell=bash
# Sourced by the other scripts: finds the project, installs packages and builds a preset.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# need_packages GROUP...: installs what is missing of those groups of packages.txt.
need_packages() {
    local group packages package missing=() sudo=()
    while read -r group packages; do
        [[ " $* " == *" $group "* ]] || continue
        for package in $packages; do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
                missing+=("$package")
        done
    done <"$root/packages.txt"
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [CMAKE_OPTION...]: configures and builds in build/PRESET.
build() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$1" --parallel "$jobs"
}
