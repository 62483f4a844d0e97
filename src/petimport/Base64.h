#pragma once

#include <string>
#include <string_view>

#include "result/Result.h"

namespace pomi::petimport {

// Standard base64 (with or without padding); white space is skipped.
Result<std::string> decodeBase64(std::string_view text);

}  // namespace pomi::petimport
