/*
 * Converts between PNG bytes and RGBA pixels through libpng's simplified png_image interface, with
 * both ends in memory. Both methods return failures of libpng as text, and neither keeps state
 * between calls.
 */
#include "petimport/RgbaPicture.h"

#include <png.h>

#include <cstring>

namespace pomi::petimport {

Result<RgbaPicture> decodePng(std::string_view bytes, int edgeLimit) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Reads the header only, so the size is known before memory for pixels is set aside.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Result<RgbaPicture>::failure(std::string("it is not a PNG picture (") +
                                            image.message + ")");
    if (image.width == 0 || image.height == 0 || image.width > static_cast<unsigned>(edgeLimit) ||
        image.height > static_cast<unsigned>(edgeLimit)) {
        const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
        // Reading stops halfway here, so libpng's state has to be freed by hand;
        // png_image_finish_read frees it itself.
        png_image_free(&image);
        return Result<RgbaPicture>::failure("it is " + size + " pixels, more than " +
                                            std::to_string(edgeLimit) + " a side");
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 10 x 5 pixels of 4 bytes give 200.
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        return Result<RgbaPicture>::failure(std::string("it cannot be decoded (") + image.message +
                                            ")");
    return picture;
}

Result<std::string> encodePng(const RgbaPicture& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only works out the size; the second one writes. The pixels must
    // hold width x height x 4 bytes, as libpng cannot check that.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr))
        return Result<std::string>::failure(std::string("a picture cannot be encoded (") +
                                            image.message + ")");
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.pixels.data(), 0,
                                   nullptr))
        return Result<std::string>::failure(std::string("a picture cannot be encoded (") +
                                            image.message + ")");
    bytes.resize(size);
    return bytes;
}

}  // namespace pomi::petimport
