#pragma once

#include <filesystem>
#include <string>

namespace pomi::platform::testing {

// A desktop started with scripts/headless-desktop.sh for the life of this object, on a
// display number that no other server holds, with DISPLAY, HOME and the XDG folders of
// this process pointed at it and its temp folder.
class HeadlessDesktop {
public:
    explicit HeadlessDesktop(const std::string& layout);
    ~HeadlessDesktop();

    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

    bool started() const { return m_started; }
    const std::filesystem::path& folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    bool m_started = false;
};

// Runs a shell command line of the test (X tools) and returns its standard output.
std::string commandOutput(const std::string& commandLine);

}  // namespace pomi::platform::testing
