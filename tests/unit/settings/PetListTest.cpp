#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FakePageHost.h"
#include "MemoryLocalStorage.h"
#include "settingkeys/SamplePets.h"
#include "settings/state/PetListFile.h"
#include "settings/state/PetLoads.h"

namespace pomi::settings {
namespace {

using engine::CommandReply;
using engine::Json;
using engine::testing::FakePageHost;

// A host with a configuration folder "/config/Pomi" whose files are given as text.
class PetFolderHost {
public:
    explicit PetFolderHost(std::map<std::string, std::string> files) : files(std::move(files)) {
        host.answer("combine_config_path", [](const Json& args) {
            return CommandReply::success("/config/Pomi/" +
                                         args.at("config_name").get<std::string>());
        });
        host.answer("fs:exists", [this](const Json& args) {
            return CommandReply::success(this->files.contains(args.at("path").get<std::string>()));
        });
        host.answer("fs:read_text", [this](const Json& args) {
            const auto file = this->files.find(args.at("path").get<std::string>());
            return file != this->files.end() ? CommandReply::success(file->second)
                                             : CommandReply::failure("No such file");
        });
    }

    CustomPets read() {
        std::optional<CustomPets> answer;
        readCustomPets(host, builtInPetsWithIds(), [&](CustomPets pets) { answer = pets; });
        host.deliver();
        EXPECT_TRUE(answer.has_value()) << "never answered";
        return answer.value_or(CustomPets{});
    }

    FakePageHost host;
    std::map<std::string, std::string> files;
};

const char* const kFox = R"({"name":"Fox","type":"custom","frameSize":64,"imageSrc":"media/fox.png",
    "states":{"stand":{"spriteLine":1,"frameMax":2},"walk":{"spriteLine":2,"frameMax":4}}})";

std::string petsFile(const std::string& pets) {
    return R"({"app":[)" + pets + "]}";
}

struct ListCase {
    const char* name;
    std::string file;                   // the text of pets.json
    std::set<std::string> pictures;     // picture files that exist
    std::vector<std::string> offered;   // names
    std::vector<std::string> problems;  // "name: part of the reason"
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << c.name;
}

class PetListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PetListTest, OffersWhatCanBeShownAndSaysWhyNotForTheRest) {
    const ListCase& c = GetParam();
    std::map<std::string, std::string> files{{"/config/Pomi/pets.json", c.file}};
    for (const std::string& picture : c.pictures)
        files[picture] = "png";
    PetFolderHost folder(files);
    const CustomPets pets = folder.read();

    std::vector<std::string> offered;
    for (const auto& pet : pets.offered)
        offered.push_back(pet.name);
    EXPECT_EQ(offered, c.offered);
    ASSERT_EQ(pets.unavailable.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
        const std::string seen = pets.unavailable[i].name + ": " + pets.unavailable[i].reason;
        EXPECT_NE(seen.find(c.problems[i]), std::string::npos) << seen;
    }
    // One log line for each pet that is not offered and one for each that is, and nothing
    // written anywhere.
    EXPECT_EQ(folder.host.log.errors.size(), c.problems.size());
    EXPECT_EQ(folder.host.log.infos.size(), c.offered.size());
    for (const auto& call : folder.host.calls) {
        EXPECT_TRUE(call.command == "combine_config_path" || call.command == "fs:exists" ||
                    call.command == "fs:read_text")
            << call.command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PetListTest,
    ::testing::Values(
        ListCase{"RelativePictureFromTheConfigurationFolder",
                 petsFile(kFox),
                 {"/config/Pomi/media/fox.png"},
                 {"Fox"},
                 {}},
        ListCase{"PictureMissing",
                 petsFile(kFox),
                 {},
                 {},
                 {"Fox: picture /config/Pomi/media/fox.png is missing"}},
        ListCase{"AbsolutePicture",
                 petsFile(R"({"name":"Owl","type":"custom","frameSize":64,
                    "imageSrc":"/home/me/owl.png","states":{"sit":{"start":1,"end":2},
                    "walk":{"start":3,"end":4}}})"),
                 {"/home/me/owl.png"},
                 {"Owl"},
                 {}},
        ListCase{"SamplesWithoutPictures",
                 petsFile(R"({"name":"Kestrel","frameSize":128,"imageSrc":"media/Kestrel-xll.png",
                    "states":{"idle":{"spriteLine":1,"frameMax":1},
                    "walk":{"spriteLine":2,"frameMax":4}}})"),
                 {},
                 {},
                 {"Kestrel: picture \"media/Kestrel-xll.png\" is not one of Pomi's own"}},
        ListCase{
            "DamagedFile", R"({"app":[{"name":"Fox",)", {}, {}, {"pets.json: is not valid JSON"}},
        ListCase{"NoListUnderApp", R"({"app":{"name":"Fox"}})", {}, {}, {"pets.json: holds no"}},
        ListCase{"EachProblemOnItsOwn",
                 petsFile(std::string(kFox) + R"(,
                    {"name":"Pomi","type":"custom","frameSize":64,"imageSrc":"p.png",
                     "states":{"walk":{"spriteLine":1,"frameMax":1}}},
                    {"name":"Slug","type":"custom","frameSize":64,"imageSrc":"s.png",
                     "states":{"sit":{"spriteLine":1,"frameMax":1}}},
                    {"name":"Bat","type":"custom","frameSize":64,"imageSrc":"b.png",
                     "totalSpriteLine":2,"states":{"sit":{"spriteLine":1,"frameMax":1},
                     "walk":{"spriteLine":3,"frameMax":1}}},
                    {"name":"Newt","type":"custom","useIndividualFrames":true,
                     "states":{"stand":{"frames":[]},"walk":{"frames":["w.png"]}}},
                    "a text", {"name":"Fox"})"),
                 {"/config/Pomi/media/fox.png"},
                 {"Fox"},
                 {"Pomi: another pet is already called \"Pomi\"", "Slug: it has no \"walk\" state",
                  "Bat: state \"walk\" is on a row", "Newt: state \"stand\" lists no frames",
                  "Pet 6: it is not a JSON object", "Fox: another pet is already called"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The first start writes three examples whose pictures Pomi does not ship. Left as they
// are, they are no pets of the user's: no cell, no line. Changed, they are.
TEST(PetList, TheUntouchedSamplesAreExamplesNotFaults) {
    const Json samples = settingkeys::samplePets();
    Json renamed = samples[1];
    renamed["name"] = "Juno";
    PetFolderHost folder({{"/config/Pomi/pets.json",
                           Json{{"app", Json::array({samples[0], samples[1], samples[2], renamed,
                                                     Json::parse(kFox)})}}
                               .dump()},
                          {"/config/Pomi/media/fox.png", "png"}});
    const CustomPets pets = folder.read();
    ASSERT_EQ(pets.offered.size(), 1u);
    EXPECT_EQ(pets.offered[0].name, "Fox");
    ASSERT_EQ(pets.unavailable.size(), 1u);
    EXPECT_EQ(pets.unavailable[0].name, "Juno");
    EXPECT_EQ(folder.host.log.errors.size(), 1u);
}

TEST(PetList, MissingFileMeansNoPetsOfTheUsersOwnAndNoComplaint) {
    PetFolderHost folder({});
    const CustomPets pets = folder.read();
    EXPECT_TRUE(pets.offered.empty());
    EXPECT_TRUE(pets.unavailable.empty());
    EXPECT_TRUE(folder.host.log.errors.empty());
    EXPECT_TRUE(folder.host.callsOf("dialog:message").empty());
}

TEST(PetList, ImagePerFrameCustomPetLacksClimbAndIsStillOffered) {
    PetFolderHost folder(
        {{"/config/Pomi/pets.json",
          petsFile(R"({"name":"Mole","type":"custom","useIndividualFrames":true,"states":{
            "Stand":{"frames":["mole/s.png"]},"walk":{"frames":["mole/w0.png","mole/w1.png"]}}})")},
         {"/config/Pomi/mole/s.png", "png"},
         {"/config/Pomi/mole/w0.png", "png"},
         {"/config/Pomi/mole/w1.png", "png"}});
    const CustomPets pets = folder.read();
    ASSERT_EQ(pets.offered.size(), 1u);
    const engine::PetDefinition& mole = pets.offered[0];
    EXPECT_EQ(mole.id, "Mole");
    EXPECT_EQ(mole.states[0].first, "stand");
    EXPECT_EQ(mole.states[1].second.frames->back(), "/config/Pomi/mole/w1.png");
}

// The README's example pet, as a user would copy it: its definition is offered.
TEST(PetList, TheExamplePetOfTheDocsIsOffered) {
    const std::string folder = POMI_SOURCE_DIR "/docs/example-pet";
    std::ifstream file(folder + "/pets.json");
    ASSERT_TRUE(file) << "docs/example-pet/pets.json";
    const Json list = Json::parse(file).at("app");
    const CustomPets pets =
        settlePetCandidates(readPetCandidates(list, folder, builtInPetsWithIds()),
                            [](const std::string& path) { return std::filesystem::exists(path); });
    ASSERT_EQ(pets.offered.size(), 1u)
        << (pets.unavailable.empty() ? "" : pets.unavailable[0].reason);
    EXPECT_EQ(pets.offered[0].name, "Pip");
    EXPECT_EQ(pets.offered[0].imageSrc, folder + "/media/Pip.png");
    EXPECT_EQ(pets.offered[0].states.size(), 8u);
}

TEST(PetLoads, PlacesTheSelectedCustomPetAfterTheBuiltInOnes) {
    PetFolderHost folder(
        {{"/config/Pomi/pets.json", petsFile(kFox)}, {"/config/Pomi/media/fox.png", "png"}});
    testing::MemoryLocalStorage storage;
    SettingsState state(storage);
    state.setSelectedPetName("Fox");
    bool loaded = false;
    loadPets(folder.host, state, [&] { loaded = true; });
    folder.host.deliver();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(state.pets().size(), 1u);
    EXPECT_EQ(state.pets()[0].name, "Fox");

    bool listed = false;
    loadDefaultPets(folder.host, state, [&] { listed = true; });
    folder.host.deliver();
    ASSERT_TRUE(listed);
    ASSERT_GE(state.defaultPet().size(), 2u);
    EXPECT_EQ(state.defaultPet().front().name, "Pomi");
    EXPECT_EQ(state.defaultPet().back().name, "Fox");
}

// The pets placed from the two keys: the list while it begins with the selected pet,
// unknown names left out, at most ten; else the selected pet alone.
TEST(PetLoads, PlacesTheChosenPetsInOrder) {
    const struct {
        const char* what;
        std::string selected;
        std::vector<std::string> chosen;
        std::vector<std::string> placed;
    } rows[] = {
        {"an older file: no list", "Fox", {}, {"Fox"}},
        {"the list", "Fox", {"Fox", "Pomi", "Fox"}, {"Fox", "Pomi", "Fox"}},
        {"a selection changed without the list", "Pomi", {"Fox", "Pomi"}, {"Pomi"}},
        {"a name that no pet has", "Fox", {"Fox", "Nobody", "Pomi"}, {"Fox", "Pomi"}},
        {"no name that a pet has", "Nobody", {"Nobody", "Ghost"}, {"Pomi"}},
        {"more than ten", "Fox", std::vector<std::string>(12, "Fox"),
         std::vector<std::string>(10, "Fox")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PetFolderHost folder(
            {{"/config/Pomi/pets.json", petsFile(kFox)}, {"/config/Pomi/media/fox.png", "png"}});
        testing::MemoryLocalStorage storage;
        SettingsState state(storage);
        state.setSelectedPetName(row.selected);
        state.setChosenPetNames(row.chosen);
        bool loaded = false;
        loadPets(folder.host, state, [&] { loaded = true; });
        folder.host.deliver();
        ASSERT_TRUE(loaded);
        std::vector<std::string> placed;
        for (const engine::PetDefinition& pet : state.pets())
            placed.push_back(pet.name);
        EXPECT_EQ(placed, row.placed);
    }
}

}  // namespace
}  // namespace pomi::settings
