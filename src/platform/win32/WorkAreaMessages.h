#pragma once

#include <memory>

#include "platform/WorkAreaWatch.h"

namespace pomi::platform::win32 {

// Hears Windows tell every top-level window that the work area changed (WM_SETTINGCHANGE
// with SPI_SETWORKAREA: the taskbar moved, resized, or set to hide itself, or another
// application bar came or went), through a hidden window of its own whose messages the
// thread's event loop dispatches, and tells the listener then, on that thread.
class WorkAreaMessages final : public WorkAreaWatch {
public:
    // nullptr where the window cannot be made.
    static std::unique_ptr<WorkAreaMessages> start(Listener changed);
    ~WorkAreaMessages() override;
    WorkAreaMessages(const WorkAreaMessages&) = delete;
    WorkAreaMessages& operator=(const WorkAreaMessages&) = delete;

    int descriptor() const override { return -1; }
    bool readNews() override { return true; }

    // For the window procedure.
    void settingChanged(unsigned long long what);

private:
    explicit WorkAreaMessages(Listener changed);

    Listener m_changed;
    void* m_window = nullptr;  // the HWND
};

}  // namespace pomi::platform::win32
