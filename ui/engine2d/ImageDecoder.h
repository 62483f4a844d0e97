#pragma once

#include <string>
#include <variant>

#include "engine2d/Picture.h"

namespace pomi::engine2d {

struct DecodeError {
    std::string message;  // names the address and what went wrong
};

using DecodeResult = std::variant<Picture, DecodeError>;

// Reads the picture at an address into premultiplied pixels. The loader calls it from its
// own threads, several calls at once.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual DecodeResult decode(const std::string& address) const = 0;
};

}  // namespace pomi::engine2d
