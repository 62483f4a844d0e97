#pragma once

#include <functional>

namespace pomi::platform {

// Hears, as it happens, what may change the monitors' work areas (a panel that starts,
// ends or moves after Pomi), where the toolkit does not tell of it, and tells the
// listener it was made with, on the thread that made it.
class WorkAreaWatch {
public:
    using Listener = std::function<void()>;

    virtual ~WorkAreaWatch() = default;

    // Where news waits on a descriptor (X11): the descriptor, and readNews, called when it
    // can be read, tells the listener. -1 where the system calls the watch by itself
    // (Windows' window messages, dispatched by the thread's event loop).
    virtual int descriptor() const = 0;
    // False once the connection is lost: nothing more will come.
    virtual bool readNews() = 0;
};

}  // namespace pomi::platform
