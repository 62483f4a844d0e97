#pragma once

namespace pomi::platform {

// What readNews heard that may have put the overlay wrong.
struct OverlayNews {
    bool restacked = false;  // a window was shown or restacked, or the overlay's marks changed
    bool compositorChanged = false;  // a compositing manager started or stopped
    bool connectionLost = false;     // nothing more will come: stop watching the descriptor
};

// Hears, as it happens, what may cover the overlay window or change how it must be drawn,
// so that it is put right at once rather than looked at now and then.
class OverlayWatch {
public:
    virtual ~OverlayWatch() = default;

    // Can be read when there is news; then call readNews.
    virtual int descriptor() const = 0;
    virtual OverlayNews readNews() = 0;
};

}  // namespace pomi::platform
