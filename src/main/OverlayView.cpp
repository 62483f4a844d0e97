#include "OverlayView.h"

#include <QPointer>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "app/utils/OverlaySurfacePresenter.h"
#include "app/utils/PaintCapture.h"
#include "engine2d/SeededRandom.h"
#include "overlay/PetOverlayView.h"
#include "settings/frontend/PageContext.h"
#include "settings/window/SettingWindow.h"

namespace pomi::app {

namespace {

// The pictures of `area` of the view as stamps. A picture and its mirror image are two.
bool stampsOf(overlay::PetOverlayView& view, const QRect& area,
              std::vector<platform::WindowStamp>& stamps) {
    const auto* parts = view.straightParts(area);
    if (parts == nullptr)
        return false;
    stamps.clear();
    for (const overlay::PetOverlayView::StraightPart& part : *parts) {
        const engine2d::PackedPicture* picture = part.picture;
        const bool mirrored = part.mirrored;
        stamps.push_back({picture->id() * 2 + (mirrored ? 1 : 0),
                          {part.pictureCorner.x(), part.pictureCorner.y(),
                           static_cast<std::uint32_t>(picture->width()),
                           static_cast<std::uint32_t>(picture->height())},
                          [picture, mirrored](std::uint32_t* pixels, std::size_t stride) {
                              picture->unpack({0, 0, picture->width(), picture->height()}, mirrored,
                                              pixels, stride);
                          }});
    }
    return true;
}

}  // namespace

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
            capture->paintStraight(
                *view,
                [view](QImage& image, const QPoint& corner, const QRect& area) {
                    return view->paintStraight(image, corner, area);
                },
                [view](const QRect& area, std::vector<platform::WindowStamp>& stamps) {
                    return stampsOf(*view, area, stamps);
                });
            view->setRepainter([capture = QPointer(capture), view](const QRect& changed) {
                if (capture)
                    capture->changedNow(*view, changed);
                else
                    view->repaint(changed);
            });
            // Drawn on a surface, the window never shows itself: its shape goes to the capture.
            if (view->window()->findChild<OverlaySurfacePresenter*>(QString(),
                                                                    Qt::FindDirectChildrenOnly)) {
                view->setShaper([capture = QPointer(capture)](const QRegion& shape) {
                    if (capture)
                        capture->setShape(shape);
                });
            }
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
