/*
 * Turns X property replies into vectors of 32-bit words, either from a request the caller sent
 * earlier or from one sent and waited for here.
 */
#include "platform/x11/PropertyWords.h"

#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

std::vector<std::uint32_t> wordsOf(xcb_connection_t* connection, xcb_get_property_cookie_t cookie,
                                   xcb_atom_t type) {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    // A missing property still gets a reply, with format 0 and no type, so a null test alone would
    // not catch it.
    if (!reply || reply->format != 32 || reply->type != type) {
        return {};
    }
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 words.
    return std::vector<std::uint32_t>(words,
                                      words + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<std::uint32_t> readWords(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type) {
    return wordsOf(connection,
                   xcb_get_property(connection, 0, window, property, type, 0, maxPropertyWords),
                   type);
}

}  // namespace pomi::platform::x11
