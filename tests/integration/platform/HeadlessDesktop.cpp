/*
 * Starts and stops a private X desktop through a shell script, and runs command lines for the
 * tests. The constructor makes a temp folder, points the process's environment at it, and only
 * then runs the script, so what the script starts inherits the new HOME. The display number comes
 * back through a file in that folder. Because the environment belongs to the whole process, the
 * object must exist before anything connects to the display.
 */
#include "HeadlessDesktop.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace pomi::platform::testing {

namespace {

std::filesystem::path scriptPath() {
    return std::filesystem::path(POMI_SOURCE_DIR) / "scripts" / "headless-desktop.sh";
}

}  // namespace

HeadlessDesktop::HeadlessDesktop(const std::string& layout) {
    std::string folderTemplate =
        (std::filesystem::temp_directory_path() / "pomi-platform-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, hence the writable string.
    m_folder = ::mkdtemp(folderTemplate.data());
    const std::filesystem::path home = m_folder / "home";
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / ".local/share");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);

    const std::string command =
        scriptPath().string() + " start free " + (m_folder / "desktop").string() + " " + layout;
    m_started = std::system(command.c_str()) == 0;
    std::ifstream displayFile(m_folder / "desktop" / "display");
    std::string displayNumber;
    // Success needs both a zero exit status and a non-empty first line; a line "7" makes DISPLAY
    // ":7".
    m_started = m_started && std::getline(displayFile, displayNumber) && !displayNumber.empty();
    if (m_started)
        ::setenv("DISPLAY", (":" + displayNumber).c_str(), 1);
}

// The folder goes only after a successful stop; otherwise it stays, logs included.
HeadlessDesktop::~HeadlessDesktop() {
    const std::string command = scriptPath().string() + " stop " + (m_folder / "desktop").string();
    if (std::system(command.c_str()) == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string commandOutput(const std::string& commandLine) {
    // The deleter closes the pipe on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(commandLine.c_str(), "r"), ::pclose);
    std::string output;
    if (!pipe) {
        return output;
    }
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) {
        output.append(buffer, n);
    }
    return output;
}

}  // namespace pomi::platform::testing
