/*
 * Writes a pet definition as ordered JSON, leaving out what the pet does not give. Texts and
 * numbers pass through two helpers that skip empty and zero values, and each state is built as an
 * object of its own and nested under its name.
 */
#include "settings/change/PetRecordJson.h"

namespace pomi::settings {

namespace {

using Json = nlohmann::ordered_json;

// A field counts as given when it is not empty or 0, as fromJson reads it.
void putText(Json& json, const char* key, const std::string& value) {
    if (!value.empty()) {
        json[key] = value;
    }
}

// A state with start 0 and end 5 therefore carries only "end": 5, and the reader has to take the
// missing "start" as 0.
void putNumber(Json& json, const char* key, double value) {
    if (value != 0) {
        json[key] = value;
    }
}

Json stateJson(const engine::StateDefinition& state) {
    Json json = Json::object();
    // Tested for presence, unlike the numbers below, which are tested for their value.
    if (state.frames) {
        json["frames"] = *state.frames;
    }
    putNumber(json, "spriteLine", state.spriteLine);
    putNumber(json, "frameMax", state.frameMax);
    putNumber(json, "start", state.start);
    putNumber(json, "end", state.end);
    return json;
}

}  // namespace

Json petRecordJson(const engine::PetDefinition& pet) {
    Json json = Json::object();
    putText(json, "name", pet.name);
    putText(json, "id", pet.id);
    putText(json, "type", pet.type);
    // False is left out, as the other fields are when not given.
    if (pet.useIndividualFrames) {
        json["useIndividualFrames"] = true;
    }
    putText(json, "imageSrc", pet.imageSrc);
    putNumber(json, "frameSize", pet.frameSize);
    putNumber(json, "width", pet.width);
    putNumber(json, "height", pet.height);
    putNumber(json, "highestFrameMax", pet.highestFrameMax);
    putNumber(json, "totalSpriteLine", pet.totalSpriteLine);
    // The flag decides, not the number of states: a pet that has the flag but no states still
    // sends an empty "states" object.
    if (pet.hasStates) {
        Json states = Json::object();
        for (const auto& [name, state] : pet.states) {
            states[name] = stateJson(state);
        }
        json["states"] = std::move(states);
    }
    if (!pet.behavior.is_null()) {
        json["behavior"] = pet.behavior;
    }
    // The credit is a nested object, written only when there is a link to put in it.
    if (!pet.creditSocialMedia.empty()) {
        json["credit"] = Json{{"socialMedia", pet.creditSocialMedia}};
    }
    return json;
}

}  // namespace pomi::settings
