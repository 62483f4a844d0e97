#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include "platform/Desktop.h"

namespace pomi::app {

// Knows which monitors a full-screen window covers (by their labels), following the
// desktop's windows by what its watch hears, never by looking now and then, and calls
// `changed` when that changes. A burst of news is read once it has stopped for `quiet`.
// Where the desktop cannot list its windows, no monitor is ever covered.
class FullScreenWatcher final : public QObject {
public:
    static constexpr std::chrono::milliseconds kQuiet{100};

    FullScreenWatcher(platform::Desktop& desktop,
                      std::function<void(const std::vector<std::string>& labels)> changed,
                      std::chrono::milliseconds quiet = kQuiet);

    const std::vector<std::string>& covered() const { return m_covered; }

private:
    void readNews();
    void look();

    platform::Desktop& m_desktop;
    std::function<void(const std::vector<std::string>&)> m_changed;
    std::unique_ptr<platform::DesktopWindowsWatch> m_watch;
    std::unique_ptr<QSocketNotifier> m_news;
    QTimer m_quiet;
    std::vector<std::string> m_covered;
};

}  // namespace pomi::app
