# shellcheck shell=bash
# The script that installs an update, written and started by the program's own code in awkward folders.

compile old.exe -I "${root:?}/src/pages" "$root/tests/windows/hand_over_probe.cpp" \
    "$root/src/pages/herald/hand_over_script.cpp" "$root/src/base/platform/program_win32.cpp"
# Windows ignores what follows a program in its file.
cat old.exe - <<<"the new edition" >new.exe

# set_up FOLDER: makes it, with the old program and the new one beside it.
set_up() {
    mkdir "$1"
    cp old.exe "$1/Labrevo.exe"
    cp new.exe "$1/Labrevo.exe.new"
}

# upgrade FOLDER WORD: lets the old program hand over, and run on until WORD is logged.
upgrade() {
    wine "$PWD/$1/Labrevo.exe" "$2"
}

# edition_of FILE
edition_of() {
    if cmp -s "$1" old.exe; then echo old; elif cmp -s "$1" new.exe; then echo new; else echo none; fi
}

# outcome FOLDER: the edition that is installed, the one that was started, and the tags of the log.
outcome() {
    echo "installed=$(edition_of "$1/Labrevo.exe") started=$(edition_of "$1/started.exe")" \
        "log=$(grep -aoE '^\[(WARN|SUCCESS|ERROR|DONE)\]' "$1/update_log.txt" | uniq | tr -d '\n')"
}

slow="R&D 100% (%OS%)"
set_up "$slow"

incomplete="R&D 50%"
set_up "$incomplete"
rm "$incomplete/Labrevo.exe.new"

# No "%" here: Wine expands the script's own path twice, and would not find the script to delete it.
stuck="R&D lab"
set_up "$stuck"
# A ping that returns at once, which the script finds first, saves a minute of pauses.
echo 'int main() {}' | compile "$stuck/ping.exe" -x c++ -

# Side by side, since most of their time is the script's pauses.
upgrade "$slow" WARN &
first=$!
upgrade "$incomplete" START &
second=$!
upgrade "$stuck" DONE
wait $first
wait $second
wineserver --wait

expect "the program is replaced once it has ended" \
    "installed=new started=new log=[WARN][SUCCESS][DONE]" "$(outcome "$slow")"
expect "without the new file the old program survives" \
    "installed=old started=old log=[ERROR][DONE]" "$(outcome "$incomplete")"
expect "a program that does not end is left alone" \
    "installed=old started=old log=[WARN][ERROR][DONE]" "$(outcome "$stuck")"
expect "after 30 attempts" 30 "$(grep -ac '^\[TRY\]' "$stuck/update_log.txt")"
expect "the script deletes itself" "" "$(find "$stuck" -name update.bat)"
