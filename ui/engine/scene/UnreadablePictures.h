#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/PetDefinition.h"

namespace pomi::engine {

// The pictures the loader could not read, and the user's pets they leave without the
// picture they would be shown with (a damaged or truncated file that passed the header
// check). Such a pet is not put on the desktop as an empty square: it is withdrawn.
class UnreadablePictures {
public:
    // A texture key the loader gave up on, with the decoder's reason.
    void add(std::string key, std::string error);

    struct Withdrawn {
        std::string kind;    // the definition's name
        std::string reason;  // names the picture and why it cannot be read
    };
    // Among `kinds`, the custom pets whose first picture could not be read; forgets the
    // pictures it has looked at. The built-in pets are never withdrawn: a picture they lack
    // only leaves its frame out.
    std::vector<Withdrawn> takeWithdrawn(const std::vector<PetDefinition>& kinds);

    // The texture key of the picture a new pet of this kind is created with.
    static std::string firstPictureKey(const PetDefinition& definition);

private:
    std::vector<std::pair<std::string, std::string>> m_failed;  // key, reason
};

}  // namespace pomi::engine
