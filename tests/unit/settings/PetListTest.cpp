/*
 * Checks how the text of pets.json and the headers of its pictures become a list of offered pets
 * and a list of refused ones with reasons. PetFolderHost plays the host: the tested code sends
 * requests, deliver() hands back the answers, and a final callback brings the result. Table tests
 * run whole files and single sheets along that path, one test feeds the candidate functions
 * directly with real PNG files, and the PetLoads tests follow the pets on into a SettingsState.
 * Callbacks write to local variables, so deliver() must run before those are read.
 */
#include <gtest/gtest.h>

#include <cstdio>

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

// A host with a configuration folder "/config/Pomi" whose files are given as text; a
// picture's text is its size, "256x128", or what reading its header says.
class PetFolderHost {
public:
    // The handlers capture this, so the object must stay where it was built. They write
    // this->files because the plain name in this constructor is the parameter, which has been
    // moved from.
    explicit PetFolderHost(std::map<std::string, std::string> files) : files(std::move(files)) {
        host.answer("fs:picture_headers", [this](const Json& args) {
            // One answer goes back for each path asked, in the same order, so the two lists can be
            // matched by position. A picture that cannot be read is an entry with an error and
            // does not fail the request.
            Json answers = Json::array();
            for (const Json& path : args.at("paths")) {
                ++headersRead[path.get<std::string>()];
                const auto file = this->files.find(path.get<std::string>());
                int width = 0;
                int height = 0;
                if (file == this->files.end()) {
                    answers.push_back({{"error", "cannot read " + path.get<std::string>() +
                                                     ": No such file or directory"}});
                } else if (std::sscanf(file->second.c_str(), "%dx%d", &width, &height) == 2) {
                    answers.push_back({{"width", width}, {"height", height}});
                } else {
                    // sscanf() found no two numbers, so the text itself is the failure message:
                    // "256x128" gives 2 matches, "cannot read ..." gives 0.
                    answers.push_back({{"error", file->second}});
                }
            }
            return CommandReply::success(answers);
        });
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

    // Runs one whole read. The callback writes to a local through a reference, so the replies are
    // delivered before this returns. ASSERT cannot be used in a function that returns a value, so
    // an absent answer is noted as a failure and an empty CustomPets is returned.
    CustomPets read() {
        std::optional<CustomPets> answer;
        readCustomPets(host, builtInPetsWithIds(), [&](CustomPets pets) { answer = pets; });
        host.deliver();
        EXPECT_TRUE(answer.has_value()) << "never answered";
        return answer.value_or(CustomPets{});
    }

    FakePageHost host;
    std::map<std::string, std::string> files;
    std::map<std::string, int> headersRead;
};

// Two rows, the longer with four frames of 64 pixels, fit a sheet of 256 x 128 exactly, the size
// several tests give this picture.
const char* const kFox = R"({"name":"Fox","type":"custom","frameSize":64,"imageSrc":"media/fox.png",
    "states":{"stand":{"spriteLine":1,"frameMax":2},"walk":{"spriteLine":2,"frameMax":4}}})";

// Takes the records as text, so a test can join several with commas or pass entries that are not
// objects.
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
    // 512 x 512 holds 8 rows and 8 columns of 64 pixels, so a picture that exists does not get its
    // pet refused for its size.
    for (const std::string& picture : c.pictures)
        files[picture] = "512x512";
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
    // The list names four commands that only look things up; anything else, such as a write or a
    // dialog, fails the row.
    for (const auto& call : folder.host.calls) {
        EXPECT_TRUE(call.command == "combine_config_path" || call.command == "fs:exists" ||
                    call.command == "fs:read_text" || call.command == "fs:picture_headers")
            << call.command;
    }
    EXPECT_LE(folder.host.callsOf("fs:picture_headers").size(), 1U)
        << "every picture is asked for in one request";
    for (const auto& [picture, reads] : folder.headersRead) {
        EXPECT_EQ(reads, 1) << picture;
    }
}

// In EachProblemOnItsOwn one bad record must not take the others with it: seven entries give one
// offered Fox and six problems. "Pet 6" is the plain text entry, which has no name and is called
// by its place, counted from 1. The pictures of Pomi, Slug and Bat do not exist, yet the reasons
// speak of the name, the walk state and the row, so mistakes in the text come before those in
// pictures. Of two pets called Fox the first is kept. Kestrel has no "type":"custom", and its
// picture is then measured against Pomi's own.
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
                 {"Fox: cannot read /config/Pomi/media/fox.png: No such file or directory"}},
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
    // A copy under a new name counts as the user's own. Of the five records the three samples stay
    // silent, Juno is refused and Fox is offered.
    Json renamed = samples[1];
    renamed["name"] = "Juno";
    PetFolderHost folder(
        {{"/config/Pomi/pets.json", Json{{"app", Json::array({samples[0], samples[1], samples[2],
                                                              renamed, Json::parse(kFox)})}}
                                        .dump()},
         {"/config/Pomi/media/fox.png", "256x128"}});
    const CustomPets pets = folder.read();
    ASSERT_EQ(pets.offered.size(), 1u);
    EXPECT_EQ(pets.offered[0].name, "Fox");
    ASSERT_EQ(pets.unavailable.size(), 1u);
    EXPECT_EQ(pets.unavailable[0].name, "Juno");
    EXPECT_EQ(folder.host.log.errors.size(), 1u);
}

// One pet against the sheet its picture header describes: the reason it is refused, or
// empty when it is offered. No picture is decoded to tell.
struct SheetCase {
    const char* name;
    std::string pet;    // the record, with "imageSrc":"s.png" and "type":"custom"
    std::string sheet;  // "WxH", or what reading the header says
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const SheetCase& c) {
    return out << c.name;
}

class SheetChecks : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SheetChecks, SayWhatIsWrongInOneLine) {
    const SheetCase& c = GetParam();
    PetFolderHost folder(
        {{"/config/Pomi/pets.json", petsFile(c.pet)}, {"/config/Pomi/s.png", c.sheet}});
    const CustomPets pets = folder.read();
    if (c.reason.empty()) {
        EXPECT_EQ(pets.offered.size(), 1u)
            << (pets.unavailable.empty() ? "" : pets.unavailable[0].reason);
        return;
    }
    ASSERT_EQ(pets.unavailable.size(), 1u);
    // The whole reason is compared, not a part of it, and the log line must carry the same text
    // behind a fixed beginning, so the list and the log say the same.
    EXPECT_EQ(pets.unavailable[0].reason, c.reason);
    EXPECT_EQ(folder.host.log.errors,
              std::vector<std::string>{"Pet \"Ant\" is not offered: " + c.reason});
}

// sheet is the piece of the record about frame size and rows, states the inside of the states
// object; the commas and braces around them are added here.
std::string ant(const std::string& sheet, const std::string& states) {
    return R"({"name":"Ant","type":"custom","imageSrc":"s.png",)" + sheet + R"(,"states":{)" +
           states + "}}";
}
// A std::string rather than a literal, so that cases can append a further state with +. With
// frames of 128 pixels it needs 4 x 128 = 512 by 2 x 128 = 256, which is the sheet of the case
// Fits.
const std::string kStandWalk =
    R"("stand":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":2,"frameMax":4})";

// The limits, traced: a sheet 512 high holds 512 / 128 = 4 rows, so a totalSpriteLine of 9 is
// refused, and one 256 high holds 2, so row 3 is. Frames of one pixel give 4096 x 4096 = 16777216
// frames, above 16384. Frames of 1024 pass that limit, with 16 on the sheet, but fail on memory:
// at scale 3 a frame is 3072 x 3072 pixels, 36 MB at four bytes a pixel, and the eight frames the
// two states use make 288 MB, above 64.
INSTANTIATE_TEST_SUITE_P(
    Pets, SheetChecks,
    ::testing::Values(
        SheetCase{"Fits", ant(R"("frameSize":128)", kStandWalk), "512x256", ""},
        SheetCase{"FrameLargerThanTheSheet", ant(R"("frameSize":256)", kStandWalk), "128x128",
                  "a frame of 256 x 256 pixels is larger than the sheet, 128 x 128 pixels"},
        SheetCase{"TotalSpriteLineBeyondTheRows",
                  ant(R"("frameSize":128,"highestFrameMax":4,"totalSpriteLine":9)", kStandWalk),
                  "512x512",
                  "totalSpriteLine is 9, but the sheet, 512 x 512 pixels, holds 4 rows of 128 "
                  "pixels"},
        SheetCase{
            "StateBelowTheLastRow",
            ant(R"("frameSize":128)",
                R"("stand":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":3,"frameMax":4})"),
            "512x256",
            "state \"walk\" is on row 3, but the sheet, 512 x 256 pixels, holds 2 rows of "
            "128 pixels"},
        // The probe's costly record: a 4096 x 4096 sheet cut into frames of one pixel.
        SheetCase{
            "AMillionFrames",
            ant(R"("frameSize":1)",
                R"("stand":{"spriteLine":1,"frameMax":1},"walk":{"spriteLine":1,"frameMax":4096})"),
            "4096x4096",
            "its sheet would be cut into 16777216 frames, more than the 16384 a pet may "
            "have"},
        SheetCase{
            "FewFramesOfManyPixels",
            ant(R"("frameSize":1024)",
                R"("stand":{"spriteLine":1,"frameMax":4},"walk":{"spriteLine":2,"frameMax":4})"),
            "4096x4096",
            "its frames would take 288 MB at scale 3, more than the 64 MB a pet may take"},
        // What the header says of pictures that cannot be shown reaches the cell whole.
        SheetCase{"NotAPicture", ant(R"("frameSize":128)", kStandWalk),
                  "cannot read /config/Pomi/s.png: not a picture Pomi can read",
                  "cannot read /config/Pomi/s.png: not a picture Pomi can read"},
        SheetCase{"Huge", ant(R"("frameSize":128)", kStandWalk),
                  "cannot read /config/Pomi/s.png: 30000 x 30000 pixels, more than 4096 on a side",
                  "cannot read /config/Pomi/s.png: 30000 x 30000 pixels, more than 4096 on a side"},
        // Mistakes the text shows, said before any picture is looked at.
        SheetCase{"UnknownStateWithTheNearestKnownOne",
                  ant(R"("frameSize":128)",
                      kStandWalk + R"(,"walk_to_sit":{"spriteLine":1,"frameMax":1})"),
                  "512x256", "\"walk_to_sit\" is not a state; did you mean \"walk-to-sit\"?"},
        SheetCase{
            "UnknownStateFarFromAnyKnownOne",
            ant(R"("frameSize":128)", kStandWalk + R"(,"moonwalk":{"spriteLine":1,"frameMax":1})"),
            "512x256", "\"moonwalk\" is not a state"},
        SheetCase{
            "SpriteLineZero",
            ant(R"("frameSize":128)",
                R"("stand":{"spriteLine":0,"frameMax":1},"walk":{"spriteLine":2,"frameMax":4})"),
            "512x256", "state \"stand\": spriteLine is 0; rows are counted from 1"},
        SheetCase{
            "SpriteLineAsText",
            ant(R"("frameSize":128)",
                R"("stand":{"spriteLine":"1","frameMax":1},"walk":{"spriteLine":2,"frameMax":4})"),
            "512x256",
            "state \"stand\": spriteLine is the text \"1\"; write it as a number, without "
            "quotes"}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST(PetList, MissingFileMeansNoPetsOfTheUsersOwnAndNoComplaint) {
    // An empty map makes fs:exists answer false, so there is no text to parse. That is an ordinary
    // state and must give neither a log error nor a dialog.
    PetFolderHost folder({});
    const CustomPets pets = folder.read();
    EXPECT_TRUE(pets.offered.empty());
    EXPECT_TRUE(pets.unavailable.empty());
    EXPECT_TRUE(folder.host.log.errors.empty());
    EXPECT_TRUE(folder.host.callsOf("dialog:message").empty());
}

TEST(PetList, ImagePerFrameCustomPetLacksClimbAndIsStillOffered) {
    // With useIndividualFrames a state lists its own picture files in place of a row in a sheet.
    // Stand and walk alone are enough for the pet to be offered.
    PetFolderHost folder(
        {{"/config/Pomi/pets.json",
          petsFile(R"({"name":"Mole","type":"custom","useIndividualFrames":true,"states":{
            "Stand":{"frames":["mole/s.png"]},"walk":{"frames":["mole/w0.png","mole/w1.png"]}}})")},
         {"/config/Pomi/mole/s.png", "64x64"},
         {"/config/Pomi/mole/w0.png", "64x64"},
         {"/config/Pomi/mole/w1.png", "64x64"}});
    const CustomPets pets = folder.read();
    ASSERT_EQ(pets.offered.size(), 1u);
    const engine::PetDefinition& mole = pets.offered[0];
    EXPECT_EQ(mole.id, "Mole");
    // The key was written "Stand" and comes back in lower case; the relative frame paths come back
    // joined to the configuration folder.
    EXPECT_EQ(mole.states[0].first, "stand");
    EXPECT_EQ(mole.states[1].second.frames->back(), "/config/Pomi/mole/w1.png");
}

// The README's example pet, as a user would copy it: its definition is offered.
TEST(PetList, TheExamplePetOfTheDocsIsOffered) {
    const std::string folder = POMI_SOURCE_DIR "/docs/example-pet";
    std::ifstream file(folder + "/pets.json");
    ASSERT_TRUE(file) << "docs/example-pet/pets.json";
    const Json list = Json::parse(file).at("app");
    // The candidates are read from the list first and then settled with a function that gives a
    // picture's size. Here that function opens the file itself, so no host and no deliver() are
    // involved.
    const CustomPets pets = settlePetCandidates(
        readPetCandidates(list, folder, builtInPetsWithIds()), [](const std::string& path) {
            // A PNG's size is in its header: width and height, big-endian, at byte 16.
            std::ifstream png(path, std::ios::binary);
            // 24 bytes reach just to the end of the height: the width is in bytes 16 to 19, the
            // height in 20 to 23. A shorter file fails the read and gives an error in place of a
            // size.
            unsigned char header[24] = {};
            if (!png.read(reinterpret_cast<char*>(header), sizeof header))
                return PictureHeaderRead{std::nullopt, "cannot read " + path};
            // The first byte weighs most: 0, 0, 2, 0 gives 2 << 8 = 512. The bytes are unsigned,
            // so one of 128 or more does not turn negative when widened.
            const auto at = [&](int i) {
                return (header[i] << 24) | (header[i + 1] << 16) | (header[i + 2] << 8) |
                       header[i + 3];
            };
            return PictureHeaderRead{PictureSize{at(16), at(20)}, {}};
        });
    ASSERT_EQ(pets.offered.size(), 1u)
        << (pets.unavailable.empty() ? "" : pets.unavailable[0].reason);
    EXPECT_EQ(pets.offered[0].name, "Pip");
    EXPECT_EQ(pets.offered[0].imageSrc, folder + "/media/Pip.png");
    EXPECT_EQ(pets.offered[0].states.size(), 8u);
}

TEST(PetLoads, PlacesTheSelectedCustomPetAfterTheBuiltInOnes) {
    PetFolderHost folder(
        {{"/config/Pomi/pets.json", petsFile(kFox)}, {"/config/Pomi/media/fox.png", "256x128"}});
    testing::MemoryLocalStorage storage;
    SettingsState state(storage);
    // The name is stored before any pet has been read; loadPets() has to match it with the custom
    // pet in the file.
    state.setSelectedPetName("Fox");
    bool loaded = false;
    loadPets(folder.host, state, [&] { loaded = true; });
    folder.host.deliver();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(state.pets().size(), 1u);
    EXPECT_EQ(state.pets()[0].name, "Fox");

    // loadPets() filled the pets to place, while loadDefaultPets() fills the list of known ones:
    // the built-in pets first and the user's after them, hence front() and back().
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
    // The list is followed only when it starts with the selected name: {"Fox", "Pomi"} with "Pomi"
    // selected gives Pomi alone. Unknown names drop out and the rest keep their order, repeats
    // included. When no known name is left the built-in Pomi is placed, and twelve Foxes are cut
    // to ten.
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
        PetFolderHost folder({{"/config/Pomi/pets.json", petsFile(kFox)},
                              {"/config/Pomi/media/fox.png", "256x128"}});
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
