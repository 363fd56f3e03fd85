#!/usr/bin/env bash
# apt_get waits while another installer holds apt's locks, under a desktop in another language, and goes on once
# they are let go. It holds the machine's real locks for a few seconds, so it needs root; apt runs commands that
# take those locks and change nothing.
source "$(dirname "$0")/../../scripts/common.sh"

if ((EUID != 0)); then
    echo "Skipped: only root can hold apt's locks."
    exit 77
fi

scratch=$(mktemp -d)
holder=
trap '[[ -z $holder ]] || kill "$holder" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$scratch/said" >&2 2>/dev/null || true
    exit 1
}

# A Russian desktop, its locale made here so that the machine's own are left alone.
localedef -i ru_RU -f UTF-8 "$scratch/ru_RU.UTF-8"
export LOCPATH=$scratch LANG=ru_RU.UTF-8 LANGUAGE=ru
[[ $(apt-get -qq install -s no-such-package-here 2>&1) == *"Невозможно найти"* ]] ||
    fail "apt does not speak Russian here, so this shows nothing"

mkdir "$scratch/no-sources"
no_change=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$scratch/no-sources"
    -o APT::Get::List-Cleanup=false -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)

# waits_for LOCK -- ARG...: apt_get ARG... must wait while LOCK is held, and succeed once it is let go.
waits_for() {
    local lock=$1 apt
    shift 2
    python3 -c '
import fcntl, os, sys, time
fcntl.lockf(os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640), fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(60)' "$lock" "$scratch/held" &
    holder=$!
    until [[ -e $scratch/held ]]; do
        kill -0 "$holder" 2>/dev/null || fail "could not hold $lock"
        sleep 0.1
    done

    apt_get "$@" >"$scratch/said" 2>&1 &
    apt=$!
    for _ in {1..100}; do
        grep -q "Another installer is running" "$scratch/said" && break
        kill -0 "$apt" 2>/dev/null || fail "apt_get $1 ended at once while $lock was held"
        sleep 0.1
    done
    grep -q "Another installer is running" "$scratch/said" || fail "apt_get $1 did not say that it waits for $lock"

    kill "$holder"
    wait "$holder" || true
    holder=
    rm "$scratch/held"
    wait "$apt" || fail "apt_get $1 failed once $lock was let go"
    echo "ok: apt_get $1 waited for $lock"
}

waits_for /var/lib/dpkg/lock-frontend -- install -y "${no_change[@]}"
waits_for /var/lib/apt/lists/lock -- update "${no_change[@]}"
