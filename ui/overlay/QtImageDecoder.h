#pragma once

#include <QString>
#include <mutex>
#include <string>
#include <vector>

#include "engine2d/ImageDecoder.h"

namespace pomi::overlay {

// Reads pictures with Qt's image reader into premultiplied ARGB. Asset addresses resolve
// under the asset root folder; "asset://localhost/…" addresses name files on disk.
// The application's own pictures may have a copy drawn three times finer beside them
// (name@3x.png); it is read for drawing above scale 1, so that large pets stay sharp.
// Safe to use from several threads at once.
class QtImageDecoder final : public engine2d::ImageDecoder {
public:
    explicit QtImageDecoder(std::string assetRoot);
    engine2d::DecodeResult decode(const std::string& address, double scale) const override;

    // How many times finer the finer copies are drawn.
    static constexpr int kFinerDensity = 3;

    // The pictures built into the program ("qrc" paths) read since the last time asked.
    std::vector<QString> takeBuiltInPicturesRead();

private:
    void noteRead(const QString& path) const;

    std::string m_assetRoot;
    mutable std::mutex m_readMutex;
    mutable std::vector<QString> m_builtInRead;
};

}  // namespace pomi::overlay
