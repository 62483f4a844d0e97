#include "app/utils/WindowFactory.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include "app/utils/OverlayMarksOnMap.h"
#include "app/utils/OverlaySurfacePresenter.h"
#include "app/utils/OverlayUpkeep.h"
#include "app/utils/OverlayWindowPainter.h"
#include "app/utils/SettingsWindowSize.h"
#include "app/utils/ThemeVariant.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "app/utils/WindowSystemSync.h"
#include "platform/OverlaySurface.h"

namespace pomi::app {

namespace {

const QColor kSettingsBackground(0x14, 0x14, 0x15);

QString themeName(WindowTheme theme) {
    switch (theme) {
        case WindowTheme::Dark:
            return QStringLiteral("dark");
        case WindowTheme::Light:
            return QStringLiteral("light");
        case WindowTheme::System:
            break;
    }
    return QStringLiteral("system");
}

}  // namespace

WindowFactory::WindowFactory(WindowRegistry& registry, platform::Desktop& desktop)
    : m_registry(registry), m_desktop(desktop) {}

QWidget* WindowFactory::buildPetOverlayWindow() {
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                            Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // Window managers honour the overlay's hints each in their own way: some frame it
        // (and the frame takes the clicks), tile it, focus it or shift it below their
        // panel. Unmanaged (override-redirect), it is placed, stacked and kept above by
        // Pomi alone, and no window manager ever touches it.
        flags |= Qt::X11BypassWindowManagerHint;
    }
    auto* window = new QWidget(nullptr, flags);
    window->setObjectName(kPetOverlayLabel);
    window->setWindowTitle(QStringLiteral("Pomi"));
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (m_overlayOffScreen) {
        window->setAttribute(Qt::WA_DontShowOnScreen);
    } else if (platform::OverlaySurface* surface = m_desktop.overlaySurface()) {
        // Drawn on the desktop's own overlay surface, which takes the pointer only over the
        // pets' shape: the window itself never shows.
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setProperty(kShapedToPetsProperty, true);
        window->setProperty(kShapedToBoxesProperty, true);
        window->winId();
        new OverlaySurfacePresenter(*window, *surface);
    } else {
        // Marks must be set before the window is first mapped, so create the native window now.
        const auto handle = static_cast<platform::NativeWindow>(window->winId());
        if (m_desktop.drawsOnWindows())
            new OverlayWindowPainter(*window, m_desktop);
        syncWithWindowSystem();
        m_desktop.markOverlayWindow(handle);
        new OverlayMarksOnMap(*window->windowHandle(), m_desktop);
        new OverlayUpkeep(*window, m_desktop);
    }
    window->setProperty("route", QStringLiteral("/"));
    m_registry.add(kPetOverlayLabel, window);
    return window;
}

namespace {

// The whole desktop as the placement covers it, in the screen's points. On a scaled screen
// Qt keeps each monitor's corner where it is and makes it smaller by the scale, so its
// virtual geometry is narrower than the desktop: a canvas of that size would leave pets
// beyond the overlay's right edge.
QRect virtualDesktopInPoints(const QScreen& primary) {
    QRect pixels;
    for (const QScreen* screen : primary.virtualSiblings()) {
        const QRect geometry = screen->geometry();
        pixels |= QRect(geometry.topLeft(),
                        (QSizeF(geometry.size()) * screen->devicePixelRatio()).toSize());
    }
    const qreal ratio = primary.devicePixelRatio();
    return QRect(primary.virtualGeometry().topLeft(), (QSizeF(pixels.size()) / ratio).toSize());
}

}  // namespace

QWidget* WindowFactory::createPetOverlayWindow() {
    QWidget* window = buildPetOverlayWindow();
    // Placed before it is first shown, so it never shows at another size and its pets
    // drop in across the whole desktop. The start-up placement confirms it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setGeometry(screen != nullptr ? virtualDesktopInPoints(*screen)
                                          : QRect(0, 0, 800, 600));
    window->show();
    return window;
}

QWidget* WindowFactory::reopenPetOverlayWindow() {
    QWidget* window = buildPetOverlayWindow();
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setGeometry(screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600));
    window->show();
    return window;
}

QWidget* WindowFactory::createSettingsWindow(WindowTheme theme, bool visible) {
    auto* window = new QWidget();
    window->setObjectName(kSettingsLabel);
    window->setWindowTitle(QStringLiteral("Pomi Settings"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->setFixedSize(settingsWindowSize(screen != nullptr ? screen->availableSize() : QSize()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setProperty("windowTheme", themeName(theme));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kSettingsBackground);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setProperty("route", QStringLiteral("/setting"));
    m_registry.add(kSettingsLabel, window);
    window->winId();  // the window exists for the window system even while hidden
    applyThemeVariant(*window, theme);
    if (visible) {
        window->show();
        window->activateWindow();
    }
    return window;
}

}  // namespace pomi::app
