// A pet definition as a pet list holds it: read from JSON, validated, measured, and its
// animations' frames worked out.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/AnimationRegistry.h"
#include "engine/PetDefinition.h"
#include "json/JsonNesting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using pomi::engine::AnimationRegistry;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (pomi::json::textNestedTooDeep(text)) {
        return 0;
    }
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    auto definition = pomi::engine::PetDefinition::fromJson(json);
    definition.lowerStateNames();
    if (AnimationRegistry::validatePetSprite(definition)) {
        AnimationRegistry::getFrameSize(definition);
        AnimationRegistry::getHighestFrameMax(definition);
        for (const auto& state : definition.states) {
            AnimationRegistry::getStateName(state.first, definition);
        }
    }
    return 0;
}
