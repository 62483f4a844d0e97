#pragma once

#include "art/Features.h"
#include "art/Palette.h"

#include <QString>

#include <vector>

namespace pomi::art {

// One built-in pet: its name (also its folder under media/), colours and features.
struct Creature {
    QString name;
    Palette palette;
    Features features;
};

// Pomi first: it is the default pet.
std::vector<Creature> builtInCreatures();

}  // namespace pomi::art
