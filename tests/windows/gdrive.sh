# shellcheck shell=bash
# Finding the Google Drive virtual drive by its label, and its client by its files.

compile probe.exe "${root:?}/tests/windows/gdrive_probe.cpp" "$root/src/base/platform/gdrive_win32.cpp"

# add_drive LETTER LABEL
add_drive() {
    mkdir "$1"
    echo "$2" >"$1/.windows-label"
    ln -s "$PWD/$1" "$WINEPREFIX/dosdevices/$1:"
    stop_wine # It learns its drives when it starts.
}

add_drive e "google drive"
add_drive f "GoogleDrive"
ln -s /nonexistent "$WINEPREFIX/dosdevices/b:"
expect "similar labels and an unreadable drive do not count" "drive=none client=no" "$(wine probe.exe)"

for client in "Program Files/Google/Drive File Stream/GoogleDriveFS.exe" \
    "Program Files (x86)/Google/Drive/googledrivesync.exe"; do
    install -D /dev/null "$WINEPREFIX/drive_c/$client"
    expect "the client is found in $client" "drive=none client=yes" "$(wine probe.exe)"
    rm "$WINEPREFIX/drive_c/$client"
done

add_drive y "Google Drive"
expect "the labelled drive is found" 'drive=Y:\ client=no' "$(wine probe.exe)"

add_drive g "My Google Drive backup"
expect "the earlier letter wins, with the words anywhere in its label" 'drive=G:\ client=no' "$(wine probe.exe)"
