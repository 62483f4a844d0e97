#pragma once

#include <string>

#include "engine2d/ImageDecoder.h"

namespace pomi::overlay {

// Reads pictures with Qt's image reader into premultiplied ARGB. Asset addresses resolve
// under the asset root folder; "asset://localhost/…" addresses name files on disk.
// Safe to use from several threads at once.
class QtImageDecoder final : public engine2d::ImageDecoder {
public:
    explicit QtImageDecoder(std::string assetRoot);
    engine2d::DecodeResult decode(const std::string& address) const override;

private:
    std::string m_assetRoot;
};

}  // namespace pomi::overlay
