#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace pomi::platform::x11 {

// Longest property value read, in 32-bit units; far beyond any real client list.
constexpr std::uint32_t maxPropertyWords = 1U << 16;

// The 32-bit words of a property asked for, empty where it is missing or of another type.
std::vector<std::uint32_t> wordsOf(xcb_connection_t* connection, xcb_get_property_cookie_t cookie,
                                   xcb_atom_t type);
// Asks for a window's property and waits for its words.
std::vector<std::uint32_t> readWords(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type);

}  // namespace pomi::platform::x11
