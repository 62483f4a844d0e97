/*
 * News on the watch's descriptor restarts a single-shot timer, and its timeout reads windows and
 * monitors again. The callback runs only when the resulting labels differ from the stored ones.
 */
#include "FullScreenWatcher.h"

#include "app/cmd/MonitorLayout.h"
#include "platform/FullScreenMonitors.h"

namespace pomi::app {

FullScreenWatcher::FullScreenWatcher(platform::Desktop& desktop,
                                     std::function<void(const std::vector<std::string>&)> changed,
                                     std::chrono::milliseconds quiet)
    : m_desktop(desktop), m_changed(std::move(changed)), m_watch(desktop.watchWindows()) {
    // With no watch nothing gets connected, so the methods that dereference m_watch never run.
    if (!m_watch)
        return;
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quiet);
    connect(&m_quiet, &QTimer::timeout, this, [this] { look(); });
    m_news = std::make_unique<QSocketNotifier>(m_watch->descriptor(), QSocketNotifier::Read);
    connect(m_news.get(), &QSocketNotifier::activated, this, [this] { readNews(); });
    // This first look may call `changed` before the constructor returns.
    look();
}

void FullScreenWatcher::readNews() {
    if (m_watch->readNews())
        m_quiet.start();
}

void FullScreenWatcher::look() {
    const auto windows = m_watch->windows();
    // What came in while the windows were read may not wake the descriptor again.
    readNews();
    const auto monitors = m_desktop.monitors();
    // A failed read keeps the last known labels.
    if (!windows || !monitors)
        return;
    std::vector<platform::Rect> rects;
    for (const platform::DisplayMonitor& monitor : *monitors)
        rects.push_back(monitor.rect);
    const std::vector<std::string> labels =
        monitorLabels(*monitors, m_desktop.primaryMonitorOrigin());
    std::vector<std::string> covered;
    // Each index counts into `rects`, which has the order of `monitors`, as the labels must.
    for (const std::size_t index : platform::fullScreenMonitors(rects, *windows))
        covered.push_back(labels[index]);
    if (covered == m_covered)
        return;
    // Stored first, so covered() already agrees inside the callback.
    m_covered = std::move(covered);
    m_changed(m_covered);
}

}  // namespace pomi::app
