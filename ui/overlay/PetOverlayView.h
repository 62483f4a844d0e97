#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/frames/FramePacer.h"
#include "engine/input/PageEvents.h"
#include "engine/input/PetInteraction.h"
#include "engine/input/PollingInputManager.h"
#include "engine/scene/Pets.h"
#include "engine/scene/SceneSetup.h"
#include "engine2d/Engine.h"
#include "engine2d/SeededRandom.h"
#include "engine2d/SystemWallClock.h"
#include "overlay/CanvasPointerEvents.h"
#include "overlay/OpaqueShape.h"
#include "overlay/PetContextMenuWidget.h"
#include "overlay/QtImageDecoder.h"

namespace pomi::overlay {

// The overlay's canvas: runs one engine instance with the `Pets` scene and paints its
// pictures on a transparent background, repainting only what changed. The pets can be
// touched, and their menu shows above the canvas. The pets' chances are drawn from `seed`.
// Where no compositor draws the screen, the host sets the window's "shapedToPets" property,
// and the view then shapes the window to the pets' opaque pixels and their menu; with
// "shapedToBoxes" too, to the boxes round them. While the pets may not be touched, the view
// sets the window's "takesNoPointer" property, for a host that routes the pointer by region.
class PetOverlayView final : public QWidget {
public:
    using ErrorHandler = std::function<void(const std::string& error)>;

    PetOverlayView(engine::SceneSetup setup, QWidget* parent, ErrorHandler onError,
                   std::uint64_t seed);
    ~PetOverlayView() override;

    engine::Pets& scene() { return *m_scene; }
    engine2d::Engine& engine() { return *m_engine; }

    // Paints `area` of the view into `image`, whose top-left pixel is the view's point
    // `corner` and which is clear there, without Qt's painting: the pictures are unpacked
    // straight into it. False, with nothing painted, where that cannot be done (pictures
    // that overlap or are stretched, a scaled screen): the view must be painted as usual.
    bool paintStraight(QImage& image, const QPoint& corner, const QRect& area);

    // A picture that shows in an area, at its own size.
    struct StraightPart {
        const engine2d::PackedPicture* picture;
        bool mirrored;
        QPoint pictureCorner;  // where the whole picture goes, in the view's coordinates
        QRect rect;            // what of it shows in the area
    };
    // The pictures that make up `area` of the view, none over another, valid until the
    // next call; nullptr where paintStraight could not paint it.
    const std::vector<StraightPart>* straightParts(const QRect& area);

    // Told what changed, in the view's coordinates, instead of Qt's repaint(), by whoever
    // puts the view on the screen itself.
    using Repainter = std::function<void(const QRect& changed)>;
    void setRepainter(Repainter repainter) { m_repainter = std::move(repainter); }
    // Given the window's shape, in the window's coordinates, instead of the window (setMask),
    // by whoever puts a window on the screen that never shows itself: Qt would hand each new
    // shape to the window's own surface.
    using Shaper = std::function<void(const QRegion& shape)>;
    void setShaper(Shaper shaper) { m_shaper = std::move(shaper); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wake();
    void runFrame(double frameTimeMs);
    void scheduleNextWake();
    void followPetScale();
    void followPointerTaking();
    void updateShape();
    void fail(const std::exception& error);

    ErrorHandler m_onError;
    Repainter m_repainter;
    Shaper m_shaper;
    std::vector<std::uint32_t> m_unpacked;      // the picture part being painted
    std::vector<StraightPart> m_straightParts;  // kept from one paint to the next
    QtImageDecoder m_decoder;
    engine2d::SeededRandom m_random;
    // The screen's device pixels per pixel, asked again when the view changes screens:
    // asking Qt at every frame walks up to the screen each time.
    double m_pixelRatio;
    engine2d::SystemWallClock m_wallClock;
    std::unique_ptr<engine2d::Engine> m_engine;
    engine::PageEvents m_pageEvents;
    std::unique_ptr<engine::PollingInputManager> m_input;
    std::unique_ptr<engine::Pets> m_scene;
    std::unique_ptr<engine::PetInteraction> m_interaction;
    PetContextMenuWidget* m_menu = nullptr;
    std::unique_ptr<CanvasPointerEvents> m_pointerEvents;
    engine::Subscription m_cursorMoved;
    engine::Subscription m_settingsChanged;
    QElapsedTimer m_clock;
    engine::FramePacer m_pacer{0};
    QTimer m_timer;
    engine2d::PixelRect m_dirty;  // changed since the last repaint
    bool m_failed = false;
    bool m_shaped = false;  // the window shows only what its shape holds
    bool m_shapedToBoxes = false;
    OpaqueShapes m_opaqueShapes;
    // Pictures are being prepared: at the start of a view (which may replace one at
    // another scale) or at a new scale.
    bool m_preparing = true;
    QTimer m_releaseMemory;
};

}  // namespace pomi::overlay
