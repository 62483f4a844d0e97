#include "app/utils/OverlayUpkeep.h"

#include <QRegion>

namespace pomi::app {

namespace {

// A shape that shows nothing: an empty region would mean "no shape", the whole window.
const QRegion kNothing(-1, -1, 1, 1);

}  // namespace

OverlayUpkeep::OverlayUpkeep(QWidget& window, platform::Desktop& desktop,
                             std::chrono::milliseconds interval)
    : QObject(&window),
      m_window(window),
      m_desktop(desktop),
      m_watch(desktop.watchOverlay(static_cast<platform::NativeWindow>(window.winId()))) {
    // Decided before the window is first shown, so it never shows black.
    followCompositor(m_desktop.compositing());
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    if (m_watch) {
        m_news = std::make_unique<QSocketNotifier>(m_watch->descriptor(), QSocketNotifier::Read);
        connect(m_news.get(), &QSocketNotifier::activated, this, [this] { readNews(); });
    } else {
        m_timer.start();
    }
}

void OverlayUpkeep::readNews() {
    const platform::OverlayNews news = m_watch->readNews();
    if (news.connectionLost) {
        // Nothing more will be heard: look now and then instead.
        m_news->setEnabled(false);
        m_timer.start();
    }
    if (news.restacked || news.compositorChanged || news.connectionLost)
        check();
}

void OverlayUpkeep::check() {
    if (!m_window.isVisible()) {
        return;
    }
    followCompositor(m_desktop.compositing());
    m_desktop.keepOverlayAbove(static_cast<platform::NativeWindow>(m_window.winId()));
}

void OverlayUpkeep::followCompositor(bool compositing) {
    if (m_compositing == compositing) {
        return;
    }
    m_compositing = compositing;
    if (compositing) {
        m_window.clearMask();
    } else if (m_window.mask().isEmpty()) {
        m_window.setMask(kNothing);
    }
    m_window.setProperty(kShapedToPetsProperty, !compositing);
}

}  // namespace pomi::app
