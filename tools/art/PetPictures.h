#pragma once

#include "art/Creatures.h"
#include "art/Pose.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace pomi::art {

// How a drawn pose is turned before it is saved.
enum class Turn {
    Upright,
    UpTheWall,   // a quarter turn anticlockwise: the paws hold on to a wall on the right
    UpsideDown,  // mirrored top to bottom: the paws hold on to the top edge
};

// One picture the program ships: where it goes (relative to the source tree), its size and
// what it shows.
struct Picture {
    Creature creature;
    QString state;  // the animation it belongs to, for contact sheets
    QString path;
    QSize size;
    Pose pose;
    Turn turn = Turn::Upright;
};

// Every picture of the built-in pets, pet by pet, animation by animation, frames in order.
std::vector<Picture> petPictures();

// The picture, drawn `density` times finer than its size.
QImage drawPicture(const Picture& picture, int density = 1);

// How many times finer the copies for large scales are drawn, and where such a copy of a
// picture goes: beside it, "frame_00.png" giving "frame_00@3x.png".
constexpr int kFinerDensity = 3;
QString finerCopyPath(const Picture& picture);

// Where the application icon built into the program goes, relative to the source tree.
QString iconPath();

// The size of the built-in application icon.
constexpr int kBuiltinIconSize = 32;

// The sizes of the icon installed into the desktop's hicolor theme.
std::vector<int> themeIconSizes();

// Where the theme icon of one size goes, relative to the source tree.
QString themeIconPath(int size);

// The application icon, `size` pixels square: Pomi's head.
QImage drawIcon(int size);

}  // namespace pomi::art
