/*
 * Reads pets and their states from JSON without failing on members of the wrong type: those come
 * out empty, 0 or false, just like absent ones. PetDefinition::fromJson reads the pet and passes
 * each entry of its states to StateDefinition::fromJson, both through the same small member
 * readers. Whether the result is usable is not decided here, and lowering the state names is a
 * separate step for the caller.
 */
#include "engine/PetDefinition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>

#include "json/JsonNesting.h"

namespace pomi::engine {

namespace {

using Json = nlohmann::ordered_json;

std::string stringMember(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Numbers beyond the limit would overflow the frame arithmetic once they become integers.
double numberMember(const Json& json, const char* key) {
    // Looks the key up with find, because operator[] on a const value requires the key to exist.
    const auto it = json.find(key);
    if (it == json.end() || !it->is_number())
        return 0.0;
    const double value = it->get<double>();
    // The limit itself is accepted: 40000 is kept, while 40001 or -40001 is reported and becomes
    // 0.
    if (std::abs(value) > PetDefinition::kLargestNumber) {
        std::cerr << "[pets] \"" << key << "\" " << it->dump() << " is out of range (at most "
                  << PetDefinition::kLargestNumber << " either way); read as not given"
                  << std::endl;
        return 0.0;
    }
    return value;
}

}  // namespace

StateDefinition StateDefinition::fromJson(const Json& json) {
    StateDefinition state;
    if (!json.is_object())
        return state;
    if (const auto frames = json.find("frames"); frames != json.end() && frames->is_array()) {
        // Makes the list present even for an empty array, so it differs from a state with no
        // frames member.
        state.frames.emplace();
        // A picture keeps its position whatever its entry holds, so the keys of the ones
        // after it still match; an entry that is not text is a picture that cannot load.
        for (const Json& path : *frames) {
            state.frames->push_back(path.is_string() ? path.get<std::string>() : std::string());
        }
    }
    // The casts cut fractions off, so 2.9 becomes 2 and 0.5 becomes 0, which means not given.
    // numberMember has already limited the values to what an int can hold.
    state.spriteLine = static_cast<int>(numberMember(json, "spriteLine"));
    state.frameMax = static_cast<int>(numberMember(json, "frameMax"));
    state.start = static_cast<int>(numberMember(json, "start"));
    state.end = static_cast<int>(numberMember(json, "end"));
    state.frameRate = numberMember(json, "frameRate");
    return state;
}

PetDefinition PetDefinition::fromJson(const Json& json) {
    PetDefinition pet;
    if (!json.is_object())
        return pet;
    // Checked before any member is read, since copying the behavior record below walks down its
    // whole depth. The pet returned here has no name, so validatePetSprite refuses it.
    if (pomi::json::valueNestedTooDeep(json)) {
        std::cerr << "[pets] A pet definition is " << pomi::json::nestingError()
                  << "; it is not read" << std::endl;
        return pet;
    }
    pet.name = stringMember(json, "name");
    pet.id = stringMember(json, "id");
    pet.type = stringMember(json, "type");
    // Only a real true counts; 1 or the text "true" leaves the sheet form in place.
    const auto individual = json.find("useIndividualFrames");
    pet.useIndividualFrames =
        individual != json.end() && individual->is_boolean() && individual->get<bool>();
    pet.imageSrc = stringMember(json, "imageSrc");
    pet.frameSize = numberMember(json, "frameSize");
    pet.width = numberMember(json, "width");
    pet.height = numberMember(json, "height");
    pet.highestFrameMax = numberMember(json, "highestFrameMax");
    pet.totalSpriteLine = numberMember(json, "totalSpriteLine");
    if (const auto states = json.find("states"); states != json.end() && states->is_object()) {
        // Set for an empty object as well, which tells it from missing states. The ordered JSON
        // type hands the states over in the order they were written.
        pet.hasStates = true;
        for (const auto& [name, state] : states->items()) {
            pet.states.emplace_back(name, StateDefinition::fromJson(state));
        }
    }
    // Copied whatever its type; BehaviourTunables::fromJson deals with a record that is not an
    // object.
    if (const auto behavior = json.find("behavior"); behavior != json.end())
        pet.behavior = *behavior;
    if (const auto credit = json.find("credit"); credit != json.end() && credit->is_object()) {
        pet.creditSocialMedia = stringMember(*credit, "socialMedia");
    }
    return pet;
}

// Walk, Sit, walk becomes walk, sit, where walk holds the third entry's state. Running it again
// changes nothing, so loading and registering can both call it.
void PetDefinition::lowerStateNames() {
    // Names that become equal keep the first one's place and the last one's state, as
    // rebuilding an object by lowered keys would.
    std::vector<State> lowered;
    lowered.reserve(states.size());
    for (State& state : states) {
        std::string name = state.first;
        // The character goes in as unsigned char because tolower is undefined for negative values,
        // which bytes outside ASCII can be.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto same = std::find_if(lowered.begin(), lowered.end(),
                                       [&name](const State& other) { return other.first == name; });
        if (same != lowered.end()) {
            same->second = std::move(state.second);
        } else {
            lowered.emplace_back(std::move(name), std::move(state.second));
        }
    }
    // Replaced only after the loop, which moves the states out of the old list as it goes.
    states = std::move(lowered);
}

}  // namespace pomi::engine
