/*
 * Reads an eSheep XML file into an ImportedPet in two stages. First expat calls the onSheep
 * handlers, which gather raw text and animations in one SheepReading that they share through the
 * user data pointer. When the parse has succeeded, readEsheepPet checks the tile counts, decodes
 * the sheet, and looks up animations by name for each of Pomi's states. Sheet cells are cut out
 * only when a state first uses them, so the pet holds no unused pictures.
 */
#include "petimport/EsheepPet.h"

#include <expat.h>

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <optional>

#include "petimport/Base64.h"
#include "petimport/FramePlacement.h"
#include "petimport/FrameTiming.h"
#include "petimport/PackFiles.h"

namespace pomi::petimport {

namespace {

// One animation element of the file. The name is stored lowered, which is why the patterns given
// to animationFor are in lower case.
struct Animation {
    std::string name;
    // Stays 0 when the file gives no readable number; the state is then played at 200 ms a frame.
    int intervalMs = 0;
    // Cell numbers on the sheet, counted row by row from 0 and not yet checked against its size.
    std::vector<int> frames;
};

// What the handlers know so far. The header and image values stay text until the parse is over,
// and a repeated element overwrites the earlier value.
struct SheepReading {
    bool sawRoot = false;
    bool esheep = false;
    std::vector<std::string> path;  // element names from the root
    // Character data since the latest start or end tag, so at the end of a leaf element it is that
    // element's content.
    std::string text;
    std::string petName;
    std::string tilesX;
    std::string tilesY;
    std::string png;
    std::string transparency;
    std::vector<Animation> animations;
    // Borrowed from readEsheepPet, which owns it; onSheepEntity needs it to stop the parse.
    XML_Parser parser = nullptr;
};

// The parser joins a namespace and a local name with '|'. Only the local part is kept, so the
// file's namespace does not matter to the path comparisons.
std::string elementName(const XML_Char* name) {
    const std::string_view text(name);
    const std::size_t cut = text.rfind('|');
    return std::string(cut == std::string_view::npos ? text : text.substr(cut + 1));
}

bool endsWith(const std::vector<std::string>& path, std::initializer_list<const char*> tail) {
    if (path.size() < tail.size())
        return false;
    auto it = path.end() - static_cast<std::ptrdiff_t>(tail.size());
    for (const char* part : tail) {
        if (*it++ != part)
            return false;
    }
    return true;
}

// Blanks around the number are allowed, but the rest must be digits, with an optional '-', to the
// very end: " 12\n" gives 12, while "12a", an empty text or a value too large for int gives
// nothing.
std::optional<int> number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r' ||
                             text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                             text.back() == '\t'))
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void XMLCALL onSheepElementStart(void* data, const XML_Char* name, const XML_Char**) {
    auto& reading = *static_cast<SheepReading*>(data);
    const std::string element = elementName(name);
    if (!reading.sawRoot) {
        reading.sawRoot = true;
        reading.esheep = element == "animations";
    }
    reading.path.push_back(element);
    reading.text.clear();
    // The depth of 3 means root, animations, animation. Opening the entry at the start tag lets
    // the end handler fill animations.back() from the child elements that follow.
    if (endsWith(reading.path, {"animations", "animation"}) && reading.path.size() == 3)
        reading.animations.emplace_back();
}

// Runs while the closing element is still the last entry of the path, so the tests see its full
// position; the path is shortened only afterwards. The depth checks keep elements of the same name
// elsewhere in the file from being taken.
void XMLCALL onSheepElementEnd(void* data, const XML_Char*) {
    auto& reading = *static_cast<SheepReading*>(data);
    const std::vector<std::string>& path = reading.path;
    const bool inAnimation = path.size() >= 3 && path[1] == "animations" &&
                             path[2] == "animation" && !reading.animations.empty();
    if (path.size() == 3 && endsWith(path, {"header", "petname"})) {
        reading.petName = reading.text;
    } else if (path.size() == 3 && endsWith(path, {"image", "tilesx"})) {
        reading.tilesX = reading.text;
    } else if (path.size() == 3 && endsWith(path, {"image", "tilesy"})) {
        reading.tilesY = reading.text;
    } else if (path.size() == 3 && endsWith(path, {"image", "png"})) {
        reading.png = reading.text;
    } else if (path.size() == 3 && endsWith(path, {"image", "transparency"})) {
        reading.transparency = reading.text;
    } else if (inAnimation && path.size() == 4 && path[3] == "name") {
        reading.animations.back().name = lowerAscii(reading.text);
    } else if (inAnimation && path.size() == 5 && endsWith(path, {"start", "interval"})) {
        reading.animations.back().intervalMs = number(reading.text).value_or(0);
    } else if (inAnimation && path.size() == 5 && endsWith(path, {"sequence", "frame"})) {
        // A frame that is not a plain number is left out, and the animation keeps its other
        // frames.
        if (const std::optional<int> frame = number(reading.text))
            reading.animations.back().frames.push_back(*frame);
    }
    reading.path.pop_back();
    reading.text.clear();
}

// Expat may deliver one element's text in several pieces, so they are appended. Once 64 MiB are
// held, further pieces are dropped.
void XMLCALL onSheepText(void* data, const XML_Char* text, int length) {
    auto& reading = *static_cast<SheepReading*>(data);
    if (reading.text.size() < (std::size_t{64} << 20))
        reading.text.append(text, static_cast<std::size_t>(length));
}

// Stopping for good at the first entity declaration makes XML_Parse return an error, so a file
// that declares entities is refused before their text can be expanded.
void XMLCALL onSheepEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                           const XML_Char*, const XML_Char*, const XML_Char*) {
    XML_StopParser(static_cast<SheepReading*>(data)->parser, XML_FALSE);
}

// Gives the sheet colour to be made transparent: magenta when the file names none, a listed name,
// or "#rrggbb". Other text gives no key, and the sheet then keeps its own alpha.
std::optional<std::array<std::uint8_t, 3>> colourKey(std::string text) {
    text = lowerAscii(text);
    static const std::map<std::string, std::array<std::uint8_t, 3>> named = {
        {"magenta", {255, 0, 255}}, {"fuchsia", {255, 0, 255}}, {"black", {0, 0, 0}},
        {"white", {255, 255, 255}}, {"red", {255, 0, 0}},       {"lime", {0, 255, 0}},
        {"green", {0, 128, 0}},     {"blue", {0, 0, 255}},      {"cyan", {0, 255, 255}},
        {"yellow", {255, 255, 0}},
    };
    if (text.empty())
        text = "magenta";
    if (const auto it = named.find(text); it != named.end())
        return it->second;
    if (text.size() == 7 && text[0] == '#') {
        std::array<std::uint8_t, 3> rgb{};
        for (int i = 0; i < 3; ++i) {
            unsigned value = 0;
            // Pairs start at offsets 1, 3 and 5. Both characters must be consumed, so "#ff0g00" is
            // refused at its second pair.
            const char* start = text.data() + 1 + i * 2;
            if (std::from_chars(start, start + 2, value, 16).ptr != start + 2)
                return std::nullopt;
            rgb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
        }
        return rgb;
    }
    return std::nullopt;
}

// The animation playing a state: the first of the names, where a name ending in '*'
// matches any name it begins.
const Animation* animationFor(const std::vector<Animation>& animations,
                              std::initializer_list<std::string_view> names) {
    // The names form the outer loop, so an earlier name wins over a later one whatever the order
    // in the file; file order decides only between animations matching the same name. Those
    // without frames are passed over.
    for (const std::string_view name : names) {
        for (const Animation& animation : animations) {
            if (animation.frames.empty())
                continue;
            const bool matches = name.ends_with('*')
                                     ? animation.name.starts_with(name.substr(0, name.size() - 1))
                                     : animation.name == name;
            if (matches)
                return &animation;
        }
    }
    return nullptr;
}

Result<ImportedPet> failed(const std::string& why) {
    return Result<ImportedPet>::failure(why);
}

}  // namespace

bool isEsheepXml(std::string_view bytes) {
    // The first element, past the declaration, comments and a document type.
    std::size_t at = 0;
    while ((at = bytes.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = bytes.substr(at + 1);
        if (rest.starts_with("!--")) {
            // An element mentioned inside a comment must not count, so the search resumes at the
            // comment's end. With no end, at becomes npos and the next find ends the loop.
            at = bytes.find("-->", at);
            continue;
        }
        // "animations" has 10 letters, so rest[10] is the character after it; it must end the
        // name, or "animationsets" would match too.
        if (!rest.starts_with('?') && !rest.starts_with('!'))
            return rest.starts_with("animations") &&
                   (rest.size() == 10 ||
                    std::string_view(" \t\r\n>/").find(rest[10]) != std::string_view::npos);
        ++at;
    }
    return false;
}

Result<ImportedPet> readEsheepPet(std::string_view bytes, const std::string& fallbackName,
                                  const ImportLimits& limits) {
    // The deleter frees the parser on every return below.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, '|'), &XML_ParserFree);
    SheepReading reading;
    reading.parser = parser.get();
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), &onSheepElementStart, &onSheepElementEnd);
    XML_SetCharacterDataHandler(parser.get(), &onSheepText);
    XML_SetEntityDeclHandler(parser.get(), &onSheepEntity);
    if (XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) !=
        XML_STATUS_OK)
        return failed("its animations.xml is not well-formed XML (line " +
                      std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                      "): " + XML_ErrorString(XML_GetErrorCode(parser.get())));
    if (!reading.esheep)
        return failed("its root element is not animations");
    const std::optional<int> tilesX = number(reading.tilesX);
    const std::optional<int> tilesY = number(reading.tilesY);
    // Limiting both counts to 1024 keeps their product at 1048576 or less, well within int for the
    // cell arithmetic, and rules out a division by zero.
    if (!tilesX || !tilesY || *tilesX < 1 || *tilesY < 1 || *tilesX > 1024 || *tilesY > 1024)
        return failed("its image has no valid tilesx and tilesy");
    Result<std::string> png = decodeBase64(reading.png);
    if (!png || png.value().empty())
        return failed("its image holds no base64 PNG");
    if (png.value().size() > limits.pictureBytes)
        return failed("its image is larger than " + std::to_string(limits.pictureBytes >> 20) +
                      " MiB");
    Result<RgbaPicture> sheet = decodePng(png.value(), limits.pictureEdge);
    if (!sheet)
        return failed("its image: " + sheet.error());
    // Whole pixels only: a sheet 650 wide with 16 tiles gives cells of 40, and the last 10 columns
    // belong to no cell.
    const int cellWidth = sheet.value().width / *tilesX;
    const int cellHeight = sheet.value().height / *tilesY;
    if (cellWidth < 1 || cellHeight < 1)
        return failed("its image is smaller than its tiles");
    const std::optional<std::array<std::uint8_t, 3>> key = colourKey(reading.transparency);

    ImportedPet pet;
    pet.name = reading.petName.empty() ? fallbackName : reading.petName;
    std::map<int, std::size_t> pictureOf;  // sheet cell -> picture
    // Returns the index in pet.pictures for a sheet cell, cutting it on first use and remembering
    // it in pictureOf, so states that share a cell share one picture. A number outside the sheet
    // gives nothing.
    const auto cell = [&](int index) -> std::optional<std::size_t> {
        if (index < 0 || index >= *tilesX * *tilesY)
            return std::nullopt;
        if (const auto it = pictureOf.find(index); it != pictureOf.end())
            return it->second;
        RgbaPicture picture{
            cellWidth, cellHeight,
            std::vector<std::uint8_t>(static_cast<std::size_t>(cellWidth) * cellHeight * 4)};
        // With 16 tiles a row and cells of 40 by 40, index 35 is column 3 of row 2, so the cut
        // starts at 120, 80.
        const int left = (index % *tilesX) * cellWidth;
        const int top = (index / *tilesX) * cellHeight;
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                const std::uint8_t* from =
                    &sheet.value().pixels[(static_cast<std::size_t>(top + y) * sheet.value().width +
                                           left + x) *
                                          4];
                std::uint8_t* to =
                    &picture.pixels[(static_cast<std::size_t>(y) * cellWidth + x) * 4];
                std::copy(from, from + 4, to);
                // Only an exact match of red, green and blue counts; near shades stay visible. The
                // alpha alone is changed.
                if (key && from[0] == (*key)[0] && from[1] == (*key)[1] && from[2] == (*key)[2])
                    to[3] = 0;
            }
        }
        pet.pictures.push_back(placeFrame(picture, std::nullopt, true, Surface::floor));
        pictureOf.emplace(index, pet.pictures.size() - 1);
        return pet.pictures.size() - 1;
    };
    // Adds a state only when at least one of its frames exists on the sheet. A null animation is
    // accepted, so optional states need no test at the call. The interval becomes a rate: 200 ms
    // gives 5 frames per second.
    const auto add = [&](const char* state, const Animation* animation) {
        if (!animation)
            return;
        ImportedState made{
            state, 1000.0 / (animation->intervalMs > 0 ? animation->intervalMs : 200), {}};
        for (const int frame : animation->frames) {
            if (made.frames.size() >= static_cast<std::size_t>(kMaxFramesPerState))
                break;
            if (const std::optional<std::size_t> picture = cell(frame))
                made.frames.push_back(*picture);
        }
        if (!made.frames.empty())
            pet.states.push_back(std::move(made));
    };
    const std::vector<Animation>& all = reading.animations;
    // Walk is the one animation a file must have, and it also supplies the substitute for a
    // missing stand.
    const Animation* walk = animationFor(all, {"walk", "walk*"});
    if (!walk)
        return failed("it has no walk animation");
    add("walk", walk);
    const Animation* stand = animationFor(all, {"stand", "stand*", "idle"});
    if (stand) {
        add("stand", stand);
    } else {
        // A single picture, the first of the walk, serves as standing still.
        Animation still{"stand", walk->intervalMs, {walk->frames.front()}};
        add("stand", &still);
    }
    add("sit", animationFor(all, {"sit", "sit*"}));
    add("sleep", animationFor(all, {"sleep", "sleep*"}));
    add("fall", animationFor(all, {"fall"}));
    add("drag", animationFor(all, {"drag"}));
    add("jump", animationFor(all, {"jump"}));
    add("climb", animationFor(all, {"vertical_walk_up", "climb*"}));
    add("crawl", animationFor(all, {"top_walk", "crawl*"}));
    if (pet.states.size() < 2)
        return failed("its walk animation shows no frame of the sheet");
    return pet;
}

}  // namespace pomi::petimport
