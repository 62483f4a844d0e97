/*
 * Checks the error text of X11Desktop::connect when DISPLAY is unset and when it names a display
 * without a server. Both cases change the process's environment, so the fixture saves DISPLAY
 * before each test and puts it back afterwards.
 */
#include "platform/x11/X11Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace pomi::platform::x11 {
namespace {

class X11DesktopConnectTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Copied into a string because the pointer from getenv may not survive the later setenv
        // and unsetenv calls. An empty optional means the variable was unset, which TearDown
        // restores as unset rather than empty.
        m_savedDisplay = display != nullptr ? std::optional<std::string>(display) : std::nullopt;
    }
    void TearDown() override {
        if (m_savedDisplay) {
            ::setenv("DISPLAY", m_savedDisplay->c_str(), 1);
        } else {
            ::unsetenv("DISPLAY");
        }
    }

private:
    std::optional<std::string> m_savedDisplay;
};

TEST_F(X11DesktopConnectTest, failuresNameTheDisplay) {
    ::unsetenv("DISPLAY");
    const auto unset = X11Desktop::connect();
    ASSERT_FALSE(unset.ok());
    EXPECT_EQ(unset.error(), "Cannot connect to the X display: DISPLAY is not set");

    // No server runs on this display number.
    ::setenv("DISPLAY", ":169", 1);
    const auto absent = X11Desktop::connect();
    ASSERT_FALSE(absent.ok());
    EXPECT_EQ(absent.error(), "Cannot connect to the X display ':169'");
}

}  // namespace
}  // namespace pomi::platform::x11
