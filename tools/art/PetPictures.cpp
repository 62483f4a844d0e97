/*
 * Lists the pictures of the built-in pets and draws them on demand. Building the list computes the
 * poses and file paths but renders nothing; each entry carries all that drawPicture needs, so
 * entries can be drawn in any order. The application icon takes a separate route, from the
 * portrait pose straight to the wanted size.
 */
#include "art/PetPictures.h"

#include "art/CharacterPainter.h"
#include "art/Clips.h"
#include "art/ColorReduction.h"
#include "art/KeyPoses.h"

#include <QTransform>

#include <algorithm>
#include <functional>

namespace pomi::art {
namespace {

constexpr QSize kFrameSize(256, 256);
constexpr QSize kFallSize(256, 300);
// The portrait's poses are laid out on a canvas of this size.
constexpr int kPortraitCanvas = 256;

// Adds one entry per frame and calls `frame` at once, so the entry stores a finished pose. Numbers
// start at 0 and are padded to two digits: frame 7 becomes frame_07.png.
void addClip(std::vector<Picture>& pictures, const Creature& creature, const QString& state,
             const QString& folder, int count, const std::function<Pose(int)>& frame,
             Turn turn = Turn::Upright) {
    for (int i = 0; i < count; ++i) {
        pictures.push_back({creature, state,
                            QStringLiteral("media/%1/%2/frame_%3.png")
                                .arg(creature.name, folder)
                                .arg(i, 2, 10, QLatin1Char('0')),
                            kFrameSize, frame(i), turn});
    }
}

void addPet(std::vector<Picture>& pictures, const Creature& pet) {
    // The first text is the animation state, the second the folder. They can differ: the stand
    // frames are kept under "sit".
    addClip(pictures, pet, "stand", "sit", kStandFrames, standFrame);
    addClip(pictures, pet, "walk", "walk", kWalkFrames, walkFrame);
    addClip(pictures, pet, "walk-to-sit", "walk-to-sit", kWalkToSitFrames, walkToSitFrame);
    addClip(pictures, pet, "walk_to_sleep", "walk-to-sleep", kWalkToSleepFrames, walkToSleepFrame);
    addClip(pictures, pet, "sleep", "sleep", 1, [](int) { return sleepingPose(); });
    addClip(pictures, pet, "petting", "petting", kPettingFrames, pettingFrame);
    // Added directly because addClip gives every frame the 256 x 256 size and numbers from 00,
    // while this picture is 300 high and named frame_001.
    pictures.push_back({pet, "fall", QStringLiteral("media/%1/fall/frame_001.png").arg(pet.name),
                        kFallSize, fallingPose()});
    // Climbing and crawling are the walk on a wall and under the top edge.
    addClip(pictures, pet, "climb", "climb", kWalkFrames, walkFrame, Turn::UpTheWall);
    addClip(pictures, pet, "crawl", "crawl", kWalkFrames, walkFrame, Turn::UpsideDown);
}

}  // namespace

std::vector<Picture> petPictures() {
    std::vector<Picture> pictures;
    for (const Creature& pet : builtInCreatures()) {
        addPet(pictures, pet);
    }
    return pictures;
}

QImage drawPicture(const Picture& picture, int density) {
    const CharacterPainter painter(2.4, 2.9, picture.creature.palette, picture.creature.features);
    // Colours are reduced before the turn. A quarter turn or a flip only moves whole pixels, so it
    // adds no new colours afterwards.
    const QImage drawn = reduceColors(painter.render(picture.pose, picture.size, density), 256);
    switch (picture.turn) {
        case Turn::UpTheWall:
            return drawn.transformed(QTransform().rotate(-90));
        case Turn::UpsideDown:
            return drawn.mirrored(false, true);
        case Turn::Upright:
            break;
    }
    return drawn;
}

QString finerCopyPath(const Picture& picture) {
    QString path = picture.path;
    // Inserting before the last dot keeps the file extension at the end.
    return path.insert(path.lastIndexOf('.'), QStringLiteral("@%1x").arg(kFinerDensity));
}

QString iconPath() {
    return QStringLiteral("icons/pomi.png");
}

std::vector<int> themeIconSizes() {
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QString themeIconPath(int size) {
    // One argument fills both places: 48 gives icons/hicolor/48x48/apps/pomi.png.
    return QStringLiteral("icons/hicolor/%1x%1/apps/pomi.png").arg(size);
}

QImage drawIcon(int size) {
    // Drawn on the portrait's canvas and shrunk. Small icons get lines that stay about a
    // pixel wide once shrunk; large ones keep the pet's own line widths.
    const double shrink = static_cast<double>(kPortraitCanvas) / size;
    // At size 32 the shrink factor is 8, so the first width is 7 and ends up 0.875 px wide. At 128
    // the factor is 2, and 1.75 loses to the usual 2.4. The size must be above 0, as it is the
    // divisor.
    const CharacterPainter painter(std::max(2.4, 0.875 * shrink), std::max(2.9, 1.0625 * shrink));
    return painter.renderPortrait(portraitPose(), QSize(kPortraitCanvas, kPortraitCanvas))
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pomi::art
