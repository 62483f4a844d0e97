#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "platform/Desktop.h"

class QScreen;

namespace pomi::app {

// Hears every change of the monitor arrangement while Pomi runs (a monitor added, removed,
// moved or resized) and calls `settled` once the changes have stopped for `quiet`: a
// rearrangement comes as a burst of signals, and the overlay should be rebuilt once.
// The toolkit also signals when only a work area changed (a window manager or panel
// restarting); `settled` is called only when the monitors read differently than before.
class MonitorChangeWatcher final : public QObject {
public:
    static constexpr std::chrono::milliseconds kQuiet{1000};
    using Monitors = std::optional<std::vector<platform::DisplayMonitor>>;

    MonitorChangeWatcher(std::function<Monitors()> readMonitors, std::function<void()> settled,
                         std::chrono::milliseconds quiet = kQuiet);

    // One change; restarts the wait.
    void arrangementChanged();

private:
    void watchScreen(QScreen* screen);

    std::function<Monitors()> m_readMonitors;
    std::function<void()> m_settled;
    Monitors m_monitors;
    QTimer m_quiet;
};

}  // namespace pomi::app
