#pragma once

#include <string>
#include <variant>

#include "engine2d/Picture.h"

namespace pomi::engine2d {

struct DecodeError {
    std::string message;  // names the address and what went wrong
};

// A decoded picture and how many of its pixels stand for one source pixel across: 1 for
// the picture itself, more for a finer copy of it.
struct DecodedPicture {
    Picture pixels;
    int density = 1;
};

using DecodeResult = std::variant<DecodedPicture, DecodeError>;

// Reads the picture at an address into premultiplied pixels. `scale` is what the picture
// will be drawn at (picture pixels per source pixel), so that a decoder that has finer
// copies of a picture can read the one that suits it. The loader calls it from its own
// threads, several calls at once.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual DecodeResult decode(const std::string& address, double scale) const = 0;
};

}  // namespace pomi::engine2d
