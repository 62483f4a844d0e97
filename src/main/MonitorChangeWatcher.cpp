/*
 * Qt's screen signals and outside calls to arrangementChanged restart one single-shot timer. Its
 * timeout reads the arrangement again, compares it with the stored one and reports a difference.
 */
#include "MonitorChangeWatcher.h"

#include <QGuiApplication>
#include <QScreen>

namespace pomi::app {

std::optional<MonitorArrangement> readMonitorArrangement(platform::Desktop& desktop) {
    std::optional<std::vector<platform::DisplayMonitor>> monitors = desktop.monitors();
    if (!monitors) {
        return std::nullopt;
    }
    MonitorArrangement arrangement;
    for (const platform::DisplayMonitor& monitor : *monitors) {
        const platform::Rect& rect = monitor.rect;
        // Asks at the monitor's centre: x -1920 with width 1920 gives -960. The casts keep the
        // halves signed for monitors left of or above the origin.
        arrangement.workAreas.push_back(
            desktop.workAreaNear({rect.x + static_cast<std::int32_t>(rect.width / 2),
                                  rect.y + static_cast<std::int32_t>(rect.height / 2)}));
    }
    // Moved only after the loop, which still reads the list.
    arrangement.monitors = std::move(*monitors);
    return arrangement;
}

// The first reading is the baseline and is not reported. It calls m_readMonitors, which must
// therefore stay declared before m_monitors.
MonitorChangeWatcher::MonitorChangeWatcher(std::function<Monitors()> readMonitors,
                                           std::function<void(bool monitorsChanged)> settled,
                                           std::chrono::milliseconds quiet)
    : m_readMonitors(std::move(readMonitors)),
      m_settled(std::move(settled)),
      m_monitors(m_readMonitors()) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quiet);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        Monitors monitors = m_readMonitors();
        if (monitors == m_monitors) {
            return;
        }
        // Monitors becoming readable or unreadable count as changed; otherwise equal monitor lists
        // mean that only work areas differ.
        const bool monitorsChanged =
            monitors.has_value() != m_monitors.has_value() ||
            (monitors && m_monitors && monitors->monitors != m_monitors->monitors);
        m_monitors = std::move(monitors);
        m_settled(monitorsChanged);
    });
    auto* application = qGuiApp;
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        // A screen added later needs its own geometry connections, or its moves and resizes would
        // go unheard.
        watchScreen(screen);
        arrangementChanged();
    });
    connect(application, &QGuiApplication::screenRemoved, this, [this] { arrangementChanged(); });
    connect(application, &QGuiApplication::primaryScreenChanged, this,
            [this] { arrangementChanged(); });
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
}

void MonitorChangeWatcher::arrangementChanged() {
    // Starting a running timer restarts it: with 1000 ms of quiet, changes at 0, 600 and 1200 ms
    // give one reading at about 2200 ms.
    m_quiet.start();
}

void MonitorChangeWatcher::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { arrangementChanged(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { arrangementChanged(); });
}

}  // namespace pomi::app
