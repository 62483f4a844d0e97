#pragma once

#include <QColor>

namespace pomi::art {

// Three tones of one material: light from the upper left.
struct Tone {
    QColor light;
    QColor base;
    QColor shadow;
};

// Pomi's colours: warm orange fur, cream chest, muzzle, paws and tail tip.
struct Palette {
    QColor outline{59, 36, 26};
    Tone fur{{255, 196, 133}, {245, 162, 88}, {214, 118, 58}};
    Tone farFur{{226, 148, 86}, {214, 124, 62}, {186, 96, 44}};  // limbs on the far side
    Tone cream{{255, 250, 240}, {255, 238, 214}, {236, 204, 170}};
    QColor innerEar{246, 160, 158};
    QColor farInnerEar{222, 132, 128};
    QColor eye{40, 24, 18};
    QColor iris{120, 70, 38};
    QColor eyeShine{255, 255, 255};
    QColor sclera{255, 255, 255};
    QColor nose{78, 42, 32};
    QColor mouth{150, 52, 58};
    QColor tongue{255, 136, 146};
    QColor blush{255, 120, 120};
    QColor heart{255, 96, 132};
    QColor bubble{214, 236, 255};
    QColor bubbleRim{150, 190, 236};
    // Only for creatures that have horns or back plates.
    Tone horn{{255, 246, 206}, {246, 222, 150}, {214, 182, 104}};
    Tone plates{{255, 188, 176}, {246, 140, 128}, {214, 98, 92}};
};

// Pip, the example pet of the README: slate-blue fur, the rest as Pomi.
inline Palette pipPalette() {
    Palette palette;
    palette.outline = QColor(30, 36, 58);
    palette.fur = {{170, 196, 240}, {122, 152, 214}, {86, 112, 176}};
    palette.farFur = {{132, 158, 210}, {104, 130, 190}, {74, 96, 156}};
    palette.innerEar = QColor(236, 170, 196);
    palette.farInnerEar = QColor(212, 146, 174);
    palette.iris = QColor(60, 80, 140);
    return palette;
}

}  // namespace pomi::art
