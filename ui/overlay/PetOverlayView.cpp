#include "overlay/PetOverlayView.h"

#include <QDynamicPropertyChangeEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/frames/FramesUntilChange.h"
#include "engine/host/AppEvent.h"
#include "engine/scene/SceneConstants.h"
#include "overlay/FreedMemory.h"
#include "overlay/OpaqueShape.h"
#include "overlay/PicturePlacement.h"
#include "overlay/UnpackedImage.h"

namespace pomi::overlay {

namespace {

// The built-in pets' pictures are built into the program, under ":/media/<name>".
constexpr const char* kAssetRoot = ":";
constexpr int kDecodeThreads = 2;
// How long a new scale rests before the memory of the old pictures goes back.
constexpr std::chrono::milliseconds kReleaseMemoryAfter{2000};
// Set by the host on the overlay window while no compositor draws the screen.
constexpr const char* kShapedToPetsProperty = "shapedToPets";
// Set besides where the shape only says where the pointer is taken, in boxes.
constexpr const char* kShapedToBoxesProperty = "shapedToBoxes";
// Set by the view while the pets may not be touched.
constexpr const char* kTakesNoPointerProperty = "takesNoPointer";
// A shape that shows nothing: an empty region would mean "no shape", the whole window.
const QRegion kNothing(-1, -1, 1, 1);

double canvasDimension(int windowSize, double desktopSize) {
    return windowSize > 0 ? windowSize : desktopSize;
}

}  // namespace

PetOverlayView::PetOverlayView(engine::SceneSetup setup, QWidget* parent, ErrorHandler onError,
                               std::uint64_t seed)
    : QWidget(parent),
      m_onError(std::move(onError)),
      m_decoder(kAssetRoot),
      m_random(seed),
      m_pixelRatio(devicePixelRatioF()) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    if (parent != nullptr)
        setGeometry(parent->rect());

    const double effectiveScale =
        setup.settings.allowOverridePetScale && engine::isUsablePetScale(setup.settings.petScale)
            ? setup.settings.petScale
            : engine::DEFAULT_PET_SCALE;
    engine2d::EngineDef def;
    def.canvasSize = {canvasDimension(width(), setup.virtualDesktop.global_width),
                      canvasDimension(height(), setup.virtualDesktop.global_height)};
    def.loading.decodeThreads = kDecodeThreads;
    def.loading.renderScale = effectiveScale * m_pixelRatio;
    m_engine = std::make_unique<engine2d::Engine>(def, m_decoder, m_random, m_wallClock);
    m_input = std::make_unique<engine::PollingInputManager>(setup.host, m_wallClock, setup.mapping,
                                                            setup.virtualDesktop);
    m_scene = std::make_unique<engine::Pets>(
        engine::Pets::Setup{setup.host, setup.mood, std::move(setup.virtualDesktop),
                            std::move(setup.settings), std::move(setup.pets), *m_input});
    m_interaction = std::make_unique<engine::PetInteraction>(*m_scene, m_engine->input(), *m_input,
                                                             m_pageEvents, setup.host);
    m_menu = new PetContextMenuWidget(m_pageEvents, this);
    m_menu->installEventFilter(this);
    if (QWidget* top = window(); top != this) {
        top->installEventFilter(this);
        m_shaped = top->property(kShapedToPetsProperty).toBool();
        m_shapedToBoxes = top->property(kShapedToBoxesProperty).toBool();
    }
    m_pointerEvents = std::make_unique<CanvasPointerEvents>(
        *this, m_engine->input(), setup.mapping, *m_menu, [this] { scheduleNextWake(); });
    // Ticks put off while the cursor rested run now: a poll may find something again.
    m_cursorMoved = setup.host.onCursorMoved([this] {
        if (!m_failed)
            scheduleNextWake();
    });
    // A change of settings may allow touching or forbid it: the window hears of it at
    // once, not at the next frame, which a sleeping pet may put off for long.
    m_settingsChanged =
        setup.host.listen(engine::appEventText(engine::AppEvent::SettingWindowToPetOverlay),
                          [this](const engine::Json&) {
                              if (!m_failed)
                                  QTimer::singleShot(0, this, [this] { followPointerTaking(); });
                          });

    keepLargeBuffersApart();
    m_releaseMemory.setSingleShot(true);
    m_releaseMemory.setInterval(kReleaseMemoryAfter);
    connect(&m_releaseMemory, &QTimer::timeout, this, [] { releaseFreedMemory(); });
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { wake(); });
    m_clock.start();
    try {
        m_engine->start(*m_scene);
    } catch (const std::exception& error) {
        fail(error);
        return;
    }
    m_timer.start(0);
}

PetOverlayView::~PetOverlayView() {
    m_timer.stop();
    m_cursorMoved.reset();
    m_settingsChanged.reset();
    m_pointerEvents.reset();
    m_interaction.reset();
    // The scene goes first: its listeners and machines point into the engine.
    m_scene.reset();
    m_engine.reset();
}

void PetOverlayView::wake() {
    if (m_failed)
        return;
    try {
        const double now = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        m_pacer.runDue(now, [this](double frameTimeMs) { runFrame(frameTimeMs); });
        followPetScale();
        followPointerTaking();
        if (!m_dirty.empty()) {
            updateShape();
            const QRect changed(m_dirty.x, m_dirty.y, m_dirty.width, m_dirty.height);
            if (m_repainter)
                m_repainter(changed);
            else
                repaint(changed);
            m_dirty = {};
        }
        scheduleNextWake();
    } catch (const std::exception& error) {
        fail(error);
    }
}

// Several frames may run in one wake-up: what any of them changed is repainted together.
void PetOverlayView::runFrame(double frameTimeMs) {
    m_engine->step(frameTimeMs);
    for (const engine2d::PixelRect& rect : m_engine->drawList().changed())
        m_dirty = m_dirty.united(rect);
}

void PetOverlayView::scheduleNextWake() {
    const double now = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
    const double ms = m_pacer.planWake(
        now, engine::framesUntilSomethingChanges(*m_engine, *m_scene, m_pacer, now));
    m_timer.start(static_cast<int>(std::ceil(ms)));
}

void PetOverlayView::followPointerTaking() {
    QWidget* top = window();
    const bool takesNoPointer = !m_scene->settings().allowPetInteraction;
    if (top->property(kTakesNoPointerProperty).toBool() != takesNoPointer)
        top->setProperty(kTakesNoPointerProperty, takesNoPointer);
}

// Pictures are kept ready at the scale they are drawn at; a new pet scale prepares them
// again once it has settled.
void PetOverlayView::followPetScale() {
    const engine::Pet* pet = m_scene->firstPet();
    if (pet == nullptr)
        return;
    const double wanted = std::abs(pet->sprite.scale().y) * m_pixelRatio;
    engine2d::Loader& loader = m_engine->loader();
    if (loader.isLoading())
        return;
    if (m_preparing) {
        // The pictures of other scales are freed by now, some only as the last of their
        // jobs end: their memory goes back to the system once the scale has rested a while.
        m_preparing = false;
        m_releaseMemory.start();
    }
    if (wanted > 0 && std::abs(wanted - loader.renderScale()) > 1e-6) {
        loader.setRenderScale(wanted);
        m_preparing = true;
    }
}

bool PetOverlayView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal)
        m_pixelRatio = devicePixelRatioF();
    return QWidget::event(event);
}

bool PetOverlayView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_menu) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move ||
            type == QEvent::Resize) {
            updateShape();
        }
        // A shaped window takes no clicks beside the pets, yet a click beside the open
        // menu must close it: the menu holds the pointer while it shows.
        if (type == QEvent::Show && m_shaped) {
            m_menu->grabMouse();
        } else if (type == QEvent::Hide && QWidget::mouseGrabber() == m_menu) {
            m_menu->releaseMouse();
        }
    } else if (event->type() == QEvent::DynamicPropertyChange &&
               static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                   kShapedToPetsProperty) {
        m_shaped = window()->property(kShapedToPetsProperty).toBool();
        updateShape();
    }
    return QWidget::eventFilter(watched, event);
}

void PetOverlayView::updateShape() {
    if (!m_shaped || m_failed) {
        return;
    }
    QRegion shape;
    for (const engine2d::DrawItem& item : m_engine->drawList().items()) {
        if (m_shapedToBoxes)
            shape += m_opaqueShapes.boxOf(item, m_pixelRatio);
        else
            shape += m_opaqueShapes.of(item, m_pixelRatio);
    }
    if (m_menu->isVisible()) {
        // Boxes show what the menu draws round itself too: its shadow, cut off by the
        // pets' boxes otherwise.
        const QGraphicsEffect* effect = m_menu->graphicsEffect();
        shape += m_shapedToBoxes && effect != nullptr
                     ? effect->boundingRectFor(m_menu->geometry()).toAlignedRect()
                     : m_menu->geometry();
    }
    QWidget* top = window();
    const QRegion windowShape =
        shape.isEmpty() ? kNothing : shape.translated(mapTo(top, QPoint(0, 0)));
    if (m_shaper)
        m_shaper(windowShape);
    else
        top->setMask(windowShape);
}

const std::vector<PetOverlayView::StraightPart>* PetOverlayView::straightParts(const QRect& area) {
    if (m_failed || m_pixelRatio != 1)
        return nullptr;
    m_straightParts.clear();
    for (const engine2d::DrawItem& item : m_engine->drawList().items()) {
        const PicturePlacement placed = placePicture(item, 1);
        if (!placed.ownSize)
            return nullptr;
        const QPoint pictureCorner = placed.rect.topLeft().toPoint();
        const QRect rect =
            QRect(pictureCorner, QSize(item.picture->width(), item.picture->height()))
                .intersected(area);
        if (rect.isEmpty())
            continue;
        // Where pictures overlap, the upper one is blended over the lower.
        for (const StraightPart& other : m_straightParts) {
            if (other.rect.intersects(rect))
                return nullptr;
        }
        m_straightParts.push_back({item.picture, item.mirrored, pictureCorner, rect});
    }
    return &m_straightParts;
}

bool PetOverlayView::paintStraight(QImage& image, const QPoint& corner, const QRect& area) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const std::vector<StraightPart>* parts = straightParts(area);
    if (parts == nullptr)
        return false;
    const QRect inImage = image.rect().translated(corner);
    const auto stride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t);
    for (const StraightPart& part : *parts) {
        const QRect rect = part.rect.intersected(inImage);
        if (rect.isEmpty())
            continue;
        auto* first = reinterpret_cast<std::uint32_t*>(image.bits()) +
                      static_cast<std::size_t>(rect.y() - corner.y()) * stride +
                      static_cast<std::size_t>(rect.x() - corner.x());
        part.picture->unpack({rect.x() - part.pictureCorner.x(), rect.y() - part.pictureCorner.y(),
                              rect.width(), rect.height()},
                             part.mirrored, first, stride);
    }
    return true;
}

void PetOverlayView::paintEvent(QPaintEvent* event) {
    if (m_failed)
        return;
    try {
        QPainter painter(this);
        const QRect area = event->rect();
        const double ratio = m_pixelRatio;
        for (const engine2d::DrawItem& item : m_engine->drawList().items()) {
            const PicturePlacement placed = placePicture(item, ratio);
            if (!placed.rect.intersects(area))
                continue;
            const engine2d::PackedPicture& picture = *item.picture;
            // Smoothing only for a stretched picture: with it on, Qt blends even an
            // unscaled one on its slow path, which hands every draw to helper threads.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !placed.ownSize);
            if (placed.ownSize) {
                // Only the part being repainted is unpacked, already mirrored, and copied
                // as it is: a mirrored or scaled draw goes through Qt's slower transformed
                // path, which also hands each picture to helper threads.
                const QPoint corner = (placed.rect.topLeft() * ratio).toPoint();
                const QRect deviceArea =
                    QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
                const QRect part =
                    QRect(corner, QSize(picture.width(), picture.height())).intersected(deviceArea);
                QImage image = unpackedImage(
                    picture,
                    {part.x() - corner.x(), part.y() - corner.y(), part.width(), part.height()},
                    item.mirrored, m_unpacked);
                image.setDevicePixelRatio(ratio);
                painter.drawImage(QPointF(part.topLeft()) / ratio, image);
            } else {
                // Pictures still prepared for another scale, stretched until the new ones come.
                const QImage image = unpackedImage(
                    picture, {0, 0, picture.width(), picture.height()}, item.mirrored, m_unpacked);
                painter.drawImage(placed.rect, image);
            }
        }
    } catch (const std::exception& error) {
        fail(error);
    }
}

void PetOverlayView::fail(const std::exception& error) {
    m_failed = true;
    m_timer.stop();
    // Told later: whoever handles it may well delete this view.
    QTimer::singleShot(0, this, [this, message = std::string(error.what())] {
        if (m_onError)
            m_onError(message);
    });
}

}  // namespace pomi::overlay
