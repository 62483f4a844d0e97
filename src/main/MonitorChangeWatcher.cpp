/*
 * Turns bursts of Qt screen signals into one comparison: each signal restarts a single-shot timer,
 * and when it runs out the monitors are read again and compared with the last reading.
 */
#include "MonitorChangeWatcher.h"

#include <QGuiApplication>
#include <QScreen>

namespace pomi::app {

// The first reading is taken during initialization, so m_readMonitors must stay declared before
// m_monitors.
MonitorChangeWatcher::MonitorChangeWatcher(std::function<Monitors()> readMonitors,
                                           std::function<void()> settled,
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
        // Stored before the call, so the next comparison is against the arrangement just reported.
        m_monitors = std::move(monitors);
        m_settled();
    });
    auto* application = qGuiApp;
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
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
    // Starting a running timer begins its interval anew: with 1000 ms, signals at 0, 400 and 900
    // ms give one reading at 1900 ms.
    m_quiet.start();
}

void MonitorChangeWatcher::watchScreen(QScreen* screen) {
    connect(screen, &QScreen::geometryChanged, this, [this] { arrangementChanged(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { arrangementChanged(); });
}

}  // namespace pomi::app
