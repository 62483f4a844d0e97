#include "app/utils/WindowFactory.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include "app/utils/ClickThroughOnMap.h"
#include "app/utils/OverlayMarksOnMap.h"
#include "app/utils/SettingsWindowSize.h"
#include "app/utils/ThemeVariant.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "app/utils/WindowSystemSync.h"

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
    auto* window =
        new QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                                 Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    window->setObjectName(kPetOverlayLabel);
    window->setWindowTitle(QStringLiteral("Pomi"));
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Marks must be set before the window is first mapped, so create the native window now.
    const auto handle = static_cast<platform::NativeWindow>(window->winId());
    syncWithWindowSystem();
    m_desktop.markOverlayWindow(handle);
    new ClickThroughOnMap(*window->windowHandle());
    new OverlayMarksOnMap(*window->windowHandle(), m_desktop);
    window->setProperty("route", QStringLiteral("/"));
    m_registry.add(kPetOverlayLabel, window);
    return window;
}

QWidget* WindowFactory::createPetOverlayWindow() {
    QWidget* window = buildPetOverlayWindow();
    window->setGeometry(0, 0, 800, 600);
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
