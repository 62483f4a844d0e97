#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pomi::update {

// Standard base64 with padding; line breaks and spaces are skipped. Empty when the text is
// not base64.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);

}  // namespace pomi::update
