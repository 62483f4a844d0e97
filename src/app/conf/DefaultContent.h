#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pomi::app::conf {

// What a default file holds under "app": the default settings for "settings.json", the
// sample pet list for "pets.json", nothing for any other name.
std::optional<nlohmann::ordered_json> defaultFilePayload(std::string_view fileName);

}  // namespace pomi::app::conf
