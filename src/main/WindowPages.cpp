/*
 * Keeps one page per window, keyed by the window's address. A page is opened from a zero-delay
 * timer, gets a factory that builds its host, and is erased when the window signals its
 * destruction. That signal uses this object, so it must outlive the windows it has opened pages
 * for.
 */
#include "WindowPages.h"

#include <QTimer>
#include <QVariant>

#include "WindowPageHost.h"

namespace pomi::app {

WindowPages::WindowPages(CommandSurface& commands, EventBus& events, platform::Desktop& desktop,
                         DesktopEvents& desktopEvents, log::Logger& logger,
                         settings::LocalStorage& localStorage, settings::Scheduler& scheduler,
                         settings::FrontEndViews views)
    : m_commands(commands),
      m_events(events),
      m_desktop(desktop),
      m_desktopEvents(desktopEvents),
      m_logger(logger),
      m_localStorage(localStorage),
      m_scheduler(scheduler),
      m_views(std::move(views)) {}

void WindowPages::openLater(const std::string& label, QWidget& window) {
    // The window as context: a window closed before then gets no page.
    QTimer::singleShot(0, &window, [this, label, &window] { open(label, window); });
}

void WindowPages::open(const std::string& label, QWidget& window) {
    const QString route = window.property("route").toString();
    // An unset property also reads as an empty route. The second test makes a repeated request for
    // the same window keep the page it has.
    if (route.isEmpty() || m_pages.count(&window) != 0) {
        return;
    }
    auto page = std::make_unique<settings::WindowPage>(
        window, route.toStdString(),
        [this, label, &window] {
            // Each call builds a new host; the label is captured by copy, the window by reference.
            return std::make_unique<WindowPageHost>(
                label, m_commands, m_events,
                WindowPageHost::Direct{window, m_desktop, m_desktopEvents, m_logger});
        },
        m_localStorage, m_scheduler, m_views);
    m_pages[&window] = {label, std::move(page)};
    // Only the address is used here, as a map key: the widget part of the window is already
    // destroyed when this signal comes.
    QObject::connect(&window, &QObject::destroyed, [this, key = &window] { m_pages.erase(key); });
}

// Gives nullptr until the timer has opened the page. The map keeps ownership, so the pointer is
// good only while the window lives.
settings::WindowPage* WindowPages::find(const std::string& label) const {
    for (const auto& [window, entry] : m_pages) {
        if (entry.first == label) {
            return entry.second.get();
        }
    }
    return nullptr;
}

}  // namespace pomi::app
