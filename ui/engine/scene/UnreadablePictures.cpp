/*
 * Collects the texture keys that failed to load and matches them against the first picture of each
 * custom pet, so that the caller learns which pets to withdraw and why.
 */
#include "engine/scene/UnreadablePictures.h"

#include <algorithm>

namespace pomi::engine {

void UnreadablePictures::add(std::string key, std::string error) {
    m_failed.emplace_back(std::move(key), std::move(error));
}

std::string UnreadablePictures::firstPictureKey(const PetDefinition& definition) {
    if (!definition.useIndividualFrames || definition.states.empty())
        return definition.name;
    // A first state "walk" of a pet "Cat" gives "Cat-walk-0".
    return definition.name + "-" + definition.states.front().first + "-0";
}

std::vector<UnreadablePictures::Withdrawn> UnreadablePictures::takeWithdrawn(
    const std::vector<PetDefinition>& kinds) {
    std::vector<Withdrawn> withdrawn;
    // The exchange empties the list up front, so keys that match no kind are dropped too.
    for (const auto& [key, reason] : std::exchange(m_failed, {})) {
        for (const PetDefinition& kind : kinds) {
            // Keeps a kind to one entry, with its first reason, when its key failed twice.
            const bool already =
                std::any_of(withdrawn.begin(), withdrawn.end(),
                            [&](const Withdrawn& w) { return w.kind == kind.name; });
            if (kind.type == "custom" && !already && key == firstPictureKey(kind))
                withdrawn.push_back({kind.name, reason});
        }
    }
    return withdrawn;
}

}  // namespace pomi::engine
