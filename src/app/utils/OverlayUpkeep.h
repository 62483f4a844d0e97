#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/Desktop.h"

namespace pomi::app {

// The window property that asks the overlay's view to shape the window to its pets.
inline constexpr const char* kShapedToPetsProperty = "shapedToPets";
// And to the boxes round the pets, where the shape only says where the pointer is taken.
inline constexpr const char* kShapedToBoxesProperty = "shapedToBoxes";

// Keeps the pet overlay right for the desktop it is on while it shows: at once where the
// desktop tells what happens (Desktop::watchOverlay), else looking once a second. No window
// manager stacks the overlay, so it is put back on top when an ordinary window came above
// it. Without a compositor its transparent pixels would show black over the whole desktop,
// so the window is then shaped to the pets (its view draws the shape); a compositor that
// starts or stops switches between the two ways.
class OverlayUpkeep final : public QObject {
public:
    static constexpr std::chrono::milliseconds kInterval{1000};

    OverlayUpkeep(QWidget& window, platform::Desktop& desktop,
                  std::chrono::milliseconds interval = kInterval);

    void check();

private:
    void readNews();
    void followCompositor(bool compositing);

    QWidget& m_window;
    platform::Desktop& m_desktop;
    QTimer m_timer;
    std::unique_ptr<platform::OverlayWatch> m_watch;
    std::unique_ptr<QSocketNotifier> m_news;
    std::optional<bool> m_compositing;
};

}  // namespace pomi::app
