# shellcheck shell=bash
# Telling a PDF that a viewer holds open from the other reasons why it cannot be written.

compile probe.exe "${root:?}/tests/windows/files_probe.cpp" "$root/src/base/platform/files_win32.cpp"
expect "only a file that a viewer holds open is held open" \
    "viewed=yes shared=no folder=no missing=no closed=no" "$(wine probe.exe)"
