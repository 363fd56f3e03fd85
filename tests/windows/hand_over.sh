# shellcheck shell=bash
# The script that installs an update, written and started by the program's own code in awkward folders.

for edition in old new; do
    compile "$edition.exe" -DEDITION="\"$edition\"" -I "${root:?}/src/pages" "$root/tests/windows/hand_over_probe.cpp" \
        "$root/src/pages/herald/hand_over_script.cpp" "$root/src/base/platform/program_win32.cpp"
done

# set_up NAME: makes $folder, with the old program and the new one beside it.
set_up() {
    folder=$PWD/$1
    mkdir "$folder"
    cp old.exe "$folder/Labrevo.exe"
    cp new.exe "$folder/Labrevo.exe.new"
}

# upgrade WORD: lets the old program hand over and run on until WORD is logged, then waits for all to end.
upgrade() {
    timeout 120 wine "$folder/Labrevo.exe" "$1"
    timeout 120 wineserver --wait
}

# outcome: the edition that is installed, the one that was started, and the tags of the log.
outcome() {
    local installed=none
    for edition in old new; do
        ! cmp -s "$edition.exe" "$folder/Labrevo.exe" || installed=$edition
    done
    echo "installed=$installed started=$(cat "$folder/started.txt")" \
        "log=$(grep -aoE '^\[(WARN|SUCCESS|ERROR|DONE)\]' "$folder/update_log.txt" | uniq | tr -d '\n')"
}

set_up "R&D 100% (%OS%)"
upgrade WARN
expect "the program is replaced once it has ended" "installed=new started=new log=[WARN][SUCCESS][DONE]" "$(outcome)"

set_up "R&D 50%"
rm "$folder/Labrevo.exe.new"
upgrade START
expect "without the new file the old program survives" "installed=old started=old log=[ERROR][DONE]" "$(outcome)"

# No "%" here: Wine expands the script's own path twice, and would not find the script to delete it.
set_up "R&D lab"
# A ping that returns at once, which the script finds first, saves a minute of pauses.
echo 'int main() {}' | compile "$folder/ping.exe" -x c++ -
upgrade DONE
expect "a program that does not end is left alone" "installed=old started=old log=[WARN][ERROR][DONE]" "$(outcome)"
expect "after 30 attempts" 30 "$(grep -ac '^\[TRY\]' "$folder/update_log.txt")"
expect "the script deletes itself" "" "$(find "$folder" -name update.bat)"
