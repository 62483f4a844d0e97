#include "OverlayView.h"

#include <cstdlib>
#include <optional>
#include <random>

#include "app/utils/PaintCapture.h"
#include "engine2d/SeededRandom.h"
#include "overlay/PetOverlayView.h"
#include "settings/frontend/PageContext.h"
#include "settings/window/SettingWindow.h"

namespace pomi::app {

settings::OverlayViewFactory overlayViewFactory() {
    // POMI_SEED, a testing aid, makes every overlay view draw the same chances, so a test
    // sees the same behaviour each run; without it each view draws a seed of its own.
    const char* seedText = std::getenv("POMI_SEED");
    const std::optional<std::uint64_t> seed =
        engine2d::seedFromText(seedText != nullptr ? seedText : "");
    return [seed](engine::SceneSetup setup, QWidget* parent,
                  settings::ViewErrorHandler onError) -> QWidget* {
        auto* view = new overlay::PetOverlayView(std::move(setup), parent, std::move(onError),
                                                 seed ? *seed : std::random_device{}());
        // The pets are painted straight into what goes on the screen.
        if (auto* capture =
                view->window()->findChild<PaintCapture*>(QString(), Qt::FindDirectChildrenOnly)) {
            capture->paintStraight(*view,
                                   [view](QImage& image, const QPoint& corner, const QRect& area) {
                                       return view->paintStraight(image, corner, area);
                                   });
        }
        return view;
    };
}

settings::SettingsPageFactory settingsPageFactory() {
    return [](settings::PageContext& page, QWidget* parent,
              settings::ViewErrorHandler onError) -> QWidget* {
        // The built-in pets' pictures are built into the program, under ":/media/<name>".
        return new settings::SettingWindow(
            settings::SettingWindowServices{page.host, page.settings, page.settingsWriter,
                                            page.monitorLayout, page.localStorage, ":",
                                            std::move(onError)},
            parent);
    };
}

}  // namespace pomi::app
