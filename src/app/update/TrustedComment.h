#pragma once

#include <string_view>

#include "result/Result.h"

namespace pomi::update {

// What a package's signature vouches for. The manifest is not signed, so its version could
// offer any signed package, an older one too; the trusted comment is signed with the package
// and must name the offered version and the package's file name, as in
//   minisign -S -m Pomi_1.0.0_amd64.deb -t "Pomi 1.0.0 Pomi_1.0.0_amd64.deb"
// Words are separated by spaces or tabs, and may carry a "name:" prefix (minisign's own
// comment writes "file:<name>"). Every word that is a version must be the offered one.
Status checkTrustedComment(std::string_view comment, std::string_view offeredVersion,
                           std::string_view fileName);

}  // namespace pomi::update
