/*
 * Turns a pack on disk into pets: picture folders below the configuration folder and records in
 * its pet list. importPack checks the list, has the pack read into memory, and lets petsOf build
 * the pets from eSheep XML or, failing that, from characters. A character's actions become state
 * plans, and CharacterFrames turns the poses of those plans into pictures that the states refer to
 * by index. Pictures are written first and the list last, so a failure before the end can be
 * undone by removing the new folders.
 */
#include "petimport/PackImport.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "files/ReadWholeFile.h"
#include "petimport/ActionsXml.h"
#include "petimport/EsheepPet.h"
#include "petimport/FramePlacement.h"
#include "petimport/PackCharacters.h"
#include "petimport/PackReading.h"
#include "petimport/PetListAppend.h"
#include "petimport/StateMapping.h"

namespace pomi::petimport {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kPetsFile = "pets.json";
constexpr const char* kPicturesFolder = "pets";

// The pack's name without one known suffix, compared without regard to ASCII case: "Cat.ZIP" gives
// "Cat", "cat.xml.zip" gives "cat.xml", and a bare ".zip" stays as it is because nothing would be
// left.
std::string packNameOf(const fs::path& pack) {
    fs::path name = pack.filename();
    // A path that ends in a separator, such as "packs/cat/", has an empty filename; its parent's
    // filename is then "cat".
    if (name.empty())
        name = pack.parent_path().filename();
    std::string stem = name.string();
    for (const char* suffix : {".zip", ".7z", ".rar", ".tar", ".xml"}) {
        if (lowerAscii(stem).ends_with(suffix) && stem.size() > std::string_view(suffix).size()) {
            stem.resize(stem.size() - std::string_view(suffix).size());
            break;
        }
    }
    return stem;
}

// A folder name from a pet name: characters that no file system takes become '_'.
std::string folderNameOf(const std::string& name) {
    std::string folder;
    for (const char c : name) {
        // Where char is signed, the non-ASCII bytes of a UTF-8 name are negative and would pass
        // for control characters; as unsigned they are 0x80 or more and stay.
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden =
            byte < 0x20 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        folder += forbidden ? '_' : c;
    }
    // Trailing spaces and dots, which Windows drops, go first, then leading dots: "A:B. " becomes
    // "A_B", and ".." is emptied and becomes "pet" instead of naming the parent folder.
    while (!folder.empty() && (folder.back() == ' ' || folder.back() == '.'))
        folder.pop_back();
    while (!folder.empty() && folder.front() == '.')
        folder.erase(folder.begin());
    return folder.empty() ? "pet" : folder;
}

// Counts up from 2 until the name is free: with "Cat" and "Cat 2" taken, "Cat" gives "Cat 3". The
// result joins the taken names, so two characters of one pack with the same name also get
// different ones.
std::string freeName(const std::string& wanted, std::set<std::string>& taken) {
    std::string name = wanted;
    for (int n = 2; taken.contains(name); ++n)
        name = wanted + " " + std::to_string(n);
    taken.insert(name);
    return name;
}

// A frame made from a pack's picture, once for each way it is used.
using FrameKey = std::tuple<std::string, bool, std::optional<std::pair<int, int>>, int>;

// Builds the pictures of one character, decoding a file once and placing it once for each key. The
// indexes in m_made point into the pet of the running build, so an object serves one build call.
// It keeps references to its three arguments, which must outlive it.
class CharacterFrames {
public:
    CharacterFrames(const PackFiles& files, const PackCharacter& character,
                    const ImportLimits& limits)
        : m_files(files), m_character(character), m_limits(limits) {}

    Result<ImportedPet> build(const std::vector<StatePlan>& plans) {
        ImportedPet pet;
        for (const StatePlan& plan : plans) {
            ImportedState state{plan.state, plan.frameRate, {}};
            for (const StatePose& frame : plan.frames) {
                // A pose seen before gives its old index: poses 1, 2, 1, 3 on one surface with one
                // anchor make three pictures and the frames 0, 1, 0, 2.
                Result<std::size_t> picture = frameOf(pet, frame);
                if (!picture)
                    return Result<ImportedPet>::failure(picture.error());
                state.frames.push_back(picture.value());
            }
            pet.states.push_back(std::move(state));
        }
        return pet;
    }

private:
    Result<std::size_t> frameOf(ImportedPet& pet, const StatePose& frame) {
        // A picture the pack draws facing right is taken as it is; others are mirrored.
        const std::string right = frame.pose.imageRight.empty()
                                      ? std::string()
                                      : picturePath(m_files, m_character, frame.pose.imageRight);
        const bool mirror = right.empty();
        const std::string source =
            mirror ? picturePath(m_files, m_character, frame.pose.image) : right;
        const FrameKey key{source, mirror, frame.pose.anchor, static_cast<int>(frame.surface)};
        if (const auto it = m_made.find(key); it != m_made.end())
            return it->second;
        Result<const RgbaPicture*> decoded = picture(source);
        if (!decoded)
            return Result<std::size_t>::failure(decoded.error());
        std::optional<std::pair<int, int>> anchor = frame.pose.anchor;
        // The anchor is given for a picture anchorEdge pixels a side and is scaled to the real
        // size: (64, 128) on an edge of 128 becomes (128, 256) in a picture of 256 x 256. With an
        // anchorEdge of 0 it is taken as pixels of the picture itself.
        if (anchor && frame.pose.anchorEdge > 0) {
            anchor->first = anchor->first * decoded.value()->width / frame.pose.anchorEdge;
            anchor->second = anchor->second * decoded.value()->height / frame.pose.anchorEdge;
        }
        // The anchor is measured on the left-facing picture, so for a picture drawn facing right
        // it is counted from the other side: 40 of 128 becomes 88.
        if (!mirror && anchor)
            anchor->first = decoded.value()->width - anchor->first;
        pet.pictures.push_back(placeFrame(*decoded.value(), anchor, mirror, frame.surface));
        m_made.emplace(key, pet.pictures.size() - 1);
        return pet.pictures.size() - 1;
    }

    Result<const RgbaPicture*> picture(const std::string& path) {
        if (const auto it = m_decoded.find(path); it != m_decoded.end())
            return &it->second;
        Result<RgbaPicture> decoded = decodePng(m_files.bytes(path), m_limits.pictureEdge);
        if (!decoded)
            return Result<const RgbaPicture*>::failure("picture \"" + path +
                                                       "\": " + decoded.error());
        // The pointer stays valid while more pictures are added, because a std::map does not move
        // its elements on insertion.
        return &m_decoded.emplace(path, std::move(decoded).value()).first->second;
    }

    const PackFiles& m_files;
    const PackCharacter& m_character;
    const ImportLimits& m_limits;
    std::map<std::string, RgbaPicture> m_decoded;
    std::map<FrameKey, std::size_t> m_made;
};

Result<ImportedPet> characterPet(const PackFiles& files, const PackCharacter& character,
                                 const ImportLimits& limits) {
    ActionTable own;
    if (!character.actionsFile.empty()) {
        Result<ActionTable> read = readActionsXml(files.bytes(character.actionsFile));
        if (!read)
            return Result<ImportedPet>::failure("its actions file \"" + character.actionsFile +
                                                "\": " + read.error());
        own = std::move(read).value();
    }
    Result<std::vector<StatePlan>> plans = mapStates(own, [&](const std::string& image) {
        return !picturePath(files, character, image).empty();
    });
    if (!plans)
        return Result<ImportedPet>::failure(plans.error());
    CharacterFrames frames(files, character, limits);
    Result<ImportedPet> pet = frames.build(plans.value());
    if (!pet)
        return pet;
    ImportedPet made = std::move(pet).value();
    made.name = character.name;
    return made;
}

// Every pet the pack makes, and the characters that make none.
std::vector<Result<ImportedPet>> petsOf(const PackFiles& files, const std::string& packName,
                                        const ImportLimits& limits,
                                        std::vector<std::string>& names) {
    // names grows in step with pets, one entry each, so that importPack can label the result at
    // the same index, failures included.
    std::vector<Result<ImportedPet>> pets;
    for (const std::string& path : files.paths()) {
        if (lowerAscii(path).ends_with(".xml") && isEsheepXml(files.bytes(path))) {
            names.push_back(packName);
            pets.push_back(readEsheepPet(files.bytes(path), packName, limits));
        }
    }
    // An eSheep file settles the kind of pack even if reading it failed: its error is reported and
    // the pictures are not searched for characters.
    if (!pets.empty())
        return pets;
    for (const PackCharacter& character : findCharacters(files, packName)) {
        if (pets.size() == limits.characters)
            break;
        names.push_back(character.name);
        pets.push_back(characterPet(files, character, limits));
    }
    return pets;
}

}  // namespace

ImportOutcome importPack(const ImportRequest& request, const FileWriter& write) {
    // Two packs dropped at once are imported on two threads of the pool; one at a time,
    // each appends to the list the other wrote instead of writing over it.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    ImportOutcome outcome;
    const std::string packName = packNameOf(request.pack);
    const std::string packLabel = request.pack.filename().empty()
                                      ? request.pack.parent_path().filename().string()
                                      : request.pack.filename().string();
    const auto refuse = [&](const std::string& name, const std::string& reason) {
        outcome.refused.push_back({name, reason});
    };

    const fs::path listPath = request.configFolder / kPetsFile;
    std::optional<std::string> listText;
    std::error_code error;
    if (fs::exists(listPath, error)) {
        Result<std::string> read = files::readWholeFile(listPath, files::kJsonFileLimit);
        if (!read) {
            refuse(packLabel, "pets.json cannot be read, nothing was imported: " + read.error());
            return outcome;
        }
        listText = std::move(read).value();
        // A trial append of no records: it fails on a list that cannot be extended, before the
        // pack is read or a file is written.
        if (Result<std::string> list = appendPetRecords(listText, {}); !list) {
            refuse(packLabel, list.error());
            return outcome;
        }
    }

    Result<PackFiles> files = readPack(request.pack, request.limits);
    if (!files) {
        refuse(packLabel, files.error());
        return outcome;
    }
    std::vector<std::string> characterNames;
    std::vector<Result<ImportedPet>> pets =
        petsOf(files.value(), packName, request.limits, characterNames);
    if (pets.empty()) {
        refuse(packLabel,
               "it holds no character (a folder of pictures in \"img\") and no eSheep "
               "animations.xml");
        return outcome;
    }

    std::set<std::string> takenNames(request.takenNames.begin(), request.takenNames.end());
    // Names come from the request and from the list on disk, since a pack imported while this one
    // waited for the lock may have added some.
    if (listText) {
        for (const std::string& name : petNamesIn(*listText))
            takenNames.insert(name);
    }
    const fs::path picturesFolder = request.configFolder / kPicturesFolder;
    // Asked before anything is written; afterwards the folder would exist either way and tidy
    // could not tell whether this import made it.
    const bool picturesFolderWasThere = fs::exists(picturesFolder, error);
    // Takes away what this import made, so that a refused import leaves nothing behind.
    const auto tidy = [&](const std::vector<fs::path>& folders) {
        for (const fs::path& folder : folders)
            fs::remove_all(folder, error);
        if (!picturesFolderWasThere && fs::is_empty(picturesFolder, error))
            fs::remove(picturesFolder, error);
    };
    std::vector<Json> records;
    std::vector<fs::path> madeFolders;
    std::vector<std::string> madeNames;
    for (std::size_t i = 0; i < pets.size(); ++i) {
        const std::string label =
            pets.size() == 1 ? packLabel : packLabel + ": " + characterNames[i];
        if (!pets[i]) {
            refuse(label, pets[i].error());
            continue;
        }
        ImportedPet pet = std::move(pets[i]).value();
        pet.name = freeName(pet.name, takenNames);
        std::string folderName = folderNameOf(pet.name);
        fs::path folder = picturesFolder / folderName;
        // Different names can give one folder name ("A:B" and "A?B" both give "A_B"), and a folder
        // of that name may be there already. Counting on to a free one means that tidy is not
        // handed a folder that existed before.
        for (int n = 2; fs::exists(folder, error); ++n)
            folder = picturesFolder / (folderName + " " + std::to_string(n));
        Status written = Status::success();
        for (std::size_t k = 0; k < pet.pictures.size() && written; ++k) {
            Result<std::string> png = encodePng(pet.pictures[k]);
            written =
                png ? write(folder / frameFileName(k), png.value()) : Status::failure(png.error());
        }
        if (!written) {
            tidy({folder});
            refuse(label, "its pictures cannot be written: " + written.error());
            continue;
        }
        madeFolders.push_back(folder);
        madeNames.push_back(pet.name);
        records.push_back(
            petRecord(pet, std::string(kPicturesFolder) + "/" + folder.filename().string()));
    }
    if (records.empty())
        return outcome;

    Result<std::string> list = appendPetRecords(listText, records);
    // The list is written after the pictures, so its records do not name files that are still to
    // come. If this fails, the folders of all pets made here go, and imported stays empty.
    const Status saved = list ? write(listPath, list.value()) : Status::failure(list.error());
    if (!saved) {
        tidy(madeFolders);
        refuse(packLabel,
               list ? "pets.json cannot be written, nothing was imported: " + saved.error()
                    : saved.error());
        return outcome;
    }
    outcome.imported = std::move(madeNames);
    return outcome;
}

}  // namespace pomi::petimport
