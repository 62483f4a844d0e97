#pragma once

#include <QImage>
#include <string>

#include "result/Result.h"

namespace pomi::settings {

// Reads a picture with Qt's image readers. A file on disk is read through the regular-file
// reader (never blocks, at most files::kPictureFileLimit bytes); a path starting with ":"
// is a picture built into the program. Pictures wider or taller than
// files::kPictureEdgeLimit pixels are refused before they are decoded. The error names the
// path.
Result<QImage> readPictureFile(const std::string& path);

}  // namespace pomi::settings
