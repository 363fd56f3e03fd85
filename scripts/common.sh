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

    if ((EUID != 0)); then
        if ! type -P sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Without sudo, let root install them once: type su and root's password, then" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and exit." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
}

# apt_get ARG...: apt-get, waiting up to five minutes while another installer holds a package lock, as a new
# desktop's own updates do soon after its first start. apt's own timeout (DPkg::Lock::Timeout) covers dpkg's lock
# but not the lock of the package lists that `update` takes, so a refusal for a held lock is tried again here.
# That refusal is read in apt's English: gettext follows LANGUAGE even under LC_ALL, unless the locale is C.
apt_get() {
    local errors status=0 started=$SECONDS said=
    errors=$(mktemp)
    until "${sudo[@]}" env -u LANGUAGE LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" 2>"$errors"; do
        status=$?
        if ! grep -q 'Could not get lock' "$errors" || ((SECONDS - started >= 300)); then
            break
        fi
        [[ $said ]] || echo "Another installer is running; waiting up to five minutes for it to finish..."
        said=1 status=0
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
}

# build PRESET [CMAKE_OPTION...]: configures and builds in build/PRESET.
build() {
    cmake -S "$root" --preset "$@" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$1" --parallel "$jobs"
}
