#pragma once

#include <QString>
#include <string>

#include "engine2d/ImageDecoder.h"

namespace pomi::overlay {

// Reads pictures with Qt's image reader into premultiplied ARGB. Asset addresses resolve
// under the asset root folder; "asset://localhost/…" addresses name files on disk.
// The application's own pictures may have a copy drawn three times finer beside them
// (name@3x.png); it is read for drawing above scale 1, so that large pets stay sharp.
// Once read, a built-in picture's pages are handed back to the system (see
// handBackProgramPages). Safe to use from several threads at once.
class QtImageDecoder final : public engine2d::ImageDecoder {
public:
    explicit QtImageDecoder(std::string assetRoot);
    engine2d::DecodeResult decode(const std::string& address, double scale) const override;

    // How many times finer the finer copies are drawn.
    static constexpr int kFinerDensity = 3;

private:
    std::string m_assetRoot;
};

}  // namespace pomi::overlay
