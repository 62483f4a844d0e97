#pragma once

#include <optional>
#include <string>

#include "app/utils/MessageBox.h"

namespace pomi::update {

// The Yes/No question that offers a newer version. Without notes the text ends after
// "Release Notes:" (empty notes count as none).
app::MessageRequest updateQuestion(const std::string& productName, const std::string& offered,
                                   const std::string& running,
                                   const std::optional<std::string>& notes);

}  // namespace pomi::update
