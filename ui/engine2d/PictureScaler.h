#pragma once

#include "engine2d/Picture.h"

namespace pomi::engine2d {

// A part of a source picture, in source pixels; the edges may fall inside pixels.
struct SourceArea {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Resamples an area of a premultiplied picture to width × height by averaging the source
// pixels each target pixel covers, weighted by the covered fraction. Averaging
// premultiplied values keeps edges free of dark or coloured fringes.
Picture scaleArea(const Picture& source, SourceArea area, int width, int height);

}  // namespace pomi::engine2d
