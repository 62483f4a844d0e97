/*
 * Works on the pet list as text: parses it, appends records and prints it again, without touching
 * the disk. parsedList is the one gate: appendPetRecords fails on a text it rejects, while
 * petNamesIn then gives no names.
 */
#include "petimport/PetListAppend.h"

#include <cstdio>

#include "json/JsonNesting.h"

namespace pomi::petimport {

namespace {

using Json = nlohmann::ordered_json;

// Accepts only an object with an "app" array, such as {"app": []}. The nesting is checked on the
// raw text, before the parser builds anything from it.
std::optional<Json> parsedList(const std::string& text) {
    if (json::textNestedTooDeep(text))
        return std::nullopt;
    try {
        Json parsed = Json::parse(text);
        if (parsed.is_object() && parsed.contains("app") && parsed["app"].is_array())
            return parsed;
    } catch (const Json::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// Index 0 gives "frame-01.png" and 99 gives "frame-100.png". importPack writes the files by this
// name and petRecord refers to them by it, so both must go through this method.
std::string frameFileName(std::size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%02zu.png", index + 1);
    return name;
}

Json petRecord(const ImportedPet& pet, const std::string& pictureFolder) {
    Json states = Json::object();
    for (const ImportedState& state : pet.states) {
        Json frames = Json::array();
        for (const std::size_t frame : state.frames)
            frames.push_back(pictureFolder + "/" + frameFileName(frame));
        states[state.name] = Json{{"frames", frames}, {"frameRate", state.frameRate}};
    }
    return Json{
        {"name", pet.name}, {"type", "custom"}, {"useIndividualFrames", true}, {"states", states}};
}

Result<std::string> appendPetRecords(const std::optional<std::string>& existing,
                                     const std::vector<Json>& records) {
    Json list = Json{{"app", Json::array()}};
    if (existing) {
        std::optional<Json> parsed = parsedList(*existing);
        if (!parsed)
            return Result<std::string>::failure(
                "pets.json is not a valid pet list; mend it first, nothing was imported");
        list = std::move(*parsed);
    }
    for (const Json& record : records)
        list["app"].push_back(record);
    // ordered_json keeps the keys in the order of the file, but the layout becomes an indent of
    // two.
    return list.dump(2) + "\n";
}

std::vector<std::string> petNamesIn(const std::string& text) {
    std::vector<std::string> names;
    const std::optional<Json> list = parsedList(text);
    if (!list)
        return names;
    for (const Json& pet : (*list)["app"]) {
        if (pet.is_object() && pet.contains("name") && pet["name"].is_string())
            names.push_back(pet["name"].get<std::string>());
    }
    return names;
}

}  // namespace pomi::petimport
