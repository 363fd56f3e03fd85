#!/usr/bin/env bash
# need_packages, for a user without root or sudo, says what root is to install instead of trying it.
source "$(dirname "$0")/../../scripts/common.sh"

if ((EUID == 0)); then
    echo "Skipped: root installs them itself."
    exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Everything that it needs to find what is missing, and no sudo.
mkdir "$scratch/bin"
ln -s "$(type -P dpkg-query)" "$(type -P grep)" "$scratch/bin/"
echo "build no-such-package-here" >"$scratch/packages.txt"
root=$scratch

if said=$(PATH=$scratch/bin need_packages build 2>&1); then
    echo "FAILED: it went on without the package" >&2
    exit 1
fi
if [[ $said != *"apt-get install --no-install-recommends no-such-package-here"* || $said == *"not found"* ]]; then
    echo "FAILED: it said: $said" >&2
    exit 1
fi
echo "ok: $said"
