#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

class QScreen;

namespace pomi::app {

// Hears every change of the monitor arrangement while Pomi runs (a monitor added, removed,
// moved or resized) and calls `settled` once the changes have stopped for `quiet`: a
// rearrangement comes as a burst of signals, and the overlay should be rebuilt once.
class MonitorChangeWatcher final : public QObject {
public:
    static constexpr std::chrono::milliseconds kQuiet{1000};

    explicit MonitorChangeWatcher(std::function<void()> settled,
                                  std::chrono::milliseconds quiet = kQuiet);

    // One change; restarts the wait.
    void arrangementChanged();

private:
    void watchScreen(QScreen* screen);

    std::function<void()> m_settled;
    QTimer m_quiet;
};

}  // namespace pomi::app
