#pragma once

namespace pomi::art {

// What makes one creature's silhouette its own; the poses are shared by all of them.
enum class EarStyle {
    Pointed,  // upright cat ears
    Lop,      // long soft ears hanging down beside the cheeks
    Horn,     // two little rounded horns
};

enum class TailStyle {
    Bushy,   // long and fluffy with a cream tip
    Puff,    // a round cotton ball at the rump
    Spiked,  // long, tapering, with soft plates along it
};

struct Features {
    EarStyle ears = EarStyle::Pointed;
    TailStyle tail = TailStyle::Bushy;
    bool tuft = true;         // the little tuft on top of the head
    bool backPlates = false;  // soft plates along the back
};

}  // namespace pomi::art
