#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/x11/X11Desktop.h"

namespace pomi::platform::testing {

// A test with an X11Desktop connected to the display the test runs on.
class X11DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto connected = x11::X11Desktop::connect();
        ASSERT_TRUE(connected.ok()) << connected.error();
        desktop = std::move(connected).value();
    }
    std::unique_ptr<x11::X11Desktop> desktop;
};

}  // namespace pomi::platform::testing
