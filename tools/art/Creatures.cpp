#include "art/Creatures.h"

namespace pomi::art {
namespace {

// Mochi: a lilac bunny with lop ears and a cotton tail.
Creature mochi() {
    Creature c;
    c.name = QStringLiteral("Mochi");
    c.palette.outline = QColor(52, 38, 70);
    c.palette.fur = {{240, 232, 252}, {214, 200, 240}, {176, 158, 214}};
    c.palette.farFur = {{212, 200, 236}, {190, 174, 222}, {156, 138, 196}};
    c.palette.cream = {{255, 255, 255}, {252, 248, 255}, {226, 218, 240}};
    c.palette.innerEar = QColor(250, 176, 200);
    c.palette.farInnerEar = QColor(228, 150, 178);
    c.palette.iris = QColor(112, 64, 120);
    c.palette.nose = QColor(236, 120, 150);
    c.features = {EarStyle::Lop, TailStyle::Puff, false, false};
    return c;
}

// Fern: a mint dragonling with little horns and coral plates down its back.
Creature fern() {
    Creature c;
    c.name = QStringLiteral("Fern");
    c.palette.outline = QColor(26, 56, 48);
    c.palette.fur = {{184, 236, 196}, {132, 210, 158}, {86, 170, 124}};
    c.palette.farFur = {{148, 208, 168}, {110, 186, 138}, {72, 148, 108}};
    c.palette.cream = {{255, 252, 224}, {250, 238, 186}, {226, 206, 142}};
    c.palette.iris = QColor(40, 110, 90);
    c.palette.nose = QColor(46, 96, 78);
    c.palette.blush = QColor(255, 140, 120);
    c.features = {EarStyle::Horn, TailStyle::Spiked, false, true};
    return c;
}

}  // namespace

std::vector<Creature> builtInCreatures() {
    return {{QStringLiteral("Pomi"), Palette{}, Features{}}, mochi(), fern()};
}

}  // namespace pomi::art
