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

// The monitors and the work area of each, in the same order (nullopt where it cannot be
// read): a panel that comes, goes or moves changes a work area alone.
struct MonitorArrangement {
    std::vector<platform::DisplayMonitor> monitors;
    std::vector<std::optional<platform::Rect>> workAreas;
    friend bool operator==(const MonitorArrangement&, const MonitorArrangement&) = default;
};

// The arrangement as the desktop reads it now; nullopt when the monitors cannot be read.
std::optional<MonitorArrangement> readMonitorArrangement(platform::Desktop& desktop);

// Hears every change of the monitor arrangement while Pomi runs (a monitor added, removed,
// moved or resized, a work area that grew or shrank) and calls `settled` once the changes
// have stopped for `quiet`: a rearrangement comes as a burst of signals, and the overlay
// should be rebuilt once. The toolkit and the desktop's own news also signal what changes
// nothing (a window manager restarting, a window shown); `settled` is called only when
// the arrangement reads differently than before, told whether the monitors themselves
// changed or only their work areas.
class MonitorChangeWatcher final : public QObject {
public:
    static constexpr std::chrono::milliseconds kQuiet{1000};
    using Monitors = std::optional<MonitorArrangement>;

    MonitorChangeWatcher(std::function<Monitors()> readMonitors,
                         std::function<void(bool monitorsChanged)> settled,
                         std::chrono::milliseconds quiet = kQuiet);

    // One change; restarts the wait.
    void arrangementChanged();

private:
    void watchScreen(QScreen* screen);

    std::function<Monitors()> m_readMonitors;
    std::function<void(bool monitorsChanged)> m_settled;
    Monitors m_monitors;
    QTimer m_quiet;
};

}  // namespace pomi::app
