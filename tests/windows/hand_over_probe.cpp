// Stands in for the program. Given a word, it hands over and keeps running until that word is in the log;
// without one it copies itself to "started.exe", which tells the edition that was started.

#include "herald/hand_over_script.h"
#include "platform/program_win32.h"

#include <windows.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

void wait_for_word(const std::filesystem::path& file, const std::string& word)
{
    // Not for ever, or a check that is killed would leave it running.
    const ULONGLONG deadline = GetTickCount64() + 300'000;
    for (std::string text; text.find(word) == std::string::npos && GetTickCount64() < deadline; Sleep(100)) {
        std::ifstream stream(file);
        std::getline(stream, text, '\0');
    }
}

} // namespace

int main(int argc, char* argv[])
{
    std::array<wchar_t, MAX_PATH> buffer{};
    GetModuleFileNameW(nullptr, buffer.data(), MAX_PATH);
    const std::filesystem::path exe(buffer.data());
    const std::filesystem::path folder = exe.parent_path();

    if (argc < 2) {
        std::filesystem::copy_file(exe, folder / "started.exe");
        return 0;
    }

    std::ofstream(folder / "update.bat", std::ios::binary) << herald::hand_over_script({
        .current_exe = exe.generic_string(),
        .temp_exe = exe.generic_string() + ".new",
        .log_path = (folder / "update_log.txt").generic_string(),
    });
    if (platform::win32::start_script(folder / "update.bat"))
        return 1;
    wait_for_word(folder / "update_log.txt", argv[1]);
}
