/*
 * Turns an actions file into a table of animations and poses by streaming it through expat.
 * readActionsXml first brings Shift-JIS text to UTF-8, then registers handlers that share one
 * Reading through the parser's user data. onStart puts element and attribute names into English
 * before comparing them, so one set of branches serves both languages, and files each pose under
 * the animation that is open at that moment; onEnd closes what onStart opened. The root element is
 * judged only after the whole text has parsed, so malformed XML is reported ahead of a wrong root.
 */
#include "petimport/ActionsXml.h"

#include <expat.h>

#include <charconv>
#include <map>
#include <memory>

#include "petimport/EntryName.h"
#include "petimport/PackFiles.h"

namespace pomi::petimport {

namespace {

const std::map<std::string, std::string, std::less<>>& japaneseWords() {
    // std::less<> lets find take a string_view without building a string for each lookup.
    static const std::map<std::string, std::string, std::less<>> words = {
        {"マスコット", "Mascot"}, {"動作リスト", "ActionList"},
        {"動作", "Action"},       {"アニメーション", "Animation"},
        {"ポーズ", "Pose"},       {"名前", "Name"},
        {"画像", "Image"},        {"基準座標", "ImageAnchor"},
        {"長さ", "Duration"},     {"条件", "Condition"},
    };
    return words;
}

const std::map<std::string, std::string, std::less<>>& japaneseActions() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"立つ", "Stand"},
        {"歩く", "Walk"},
        {"走る", "Run"},
        {"座る", "Sit"},
        {"座って見上げる", "SitAndLookUp"},
        {"座って首が回る", "SitAndSpinHeadAction"},
        {"寝そべる", "Sprawl"},
        {"落ちる", "Falling"},
        {"跳ねる", "Bouncing"},
        {"ジャンプ", "Jumping"},
        {"つままれる", "Pinched"},
        {"抵抗する", "Resisting"},
        {"壁に掴まる", "GrabWall"},
        {"壁を登る", "ClimbWall"},
        {"天井に掴まる", "GrabCeiling"},
        {"天井を伝う", "ClimbCeiling"},
    };
    return names;
}

std::string english(std::string_view word) {
    const auto it = japaneseWords().find(word);
    return it == japaneseWords().end() ? std::string(word) : it->second;
}

// Element names may carry the schema's namespace ("uri|Name" with the separator below).
std::string localName(const XML_Char* name) {
    std::string_view text(name);
    // Cuts at the last separator, so "uri|ポーズ" becomes "ポーズ" and then "Pose"; a name without a
    // separator is looked up whole.
    const std::size_t cut = text.rfind('|');
    return english(cut == std::string_view::npos ? text : text.substr(cut + 1));
}

// Reads "64, 128" as (64, 128). Spaces around either number are dropped, but each part must then
// be a whole integer: "64", "64,", "64,12.5" and "64,128,3" all give no anchor.
std::optional<std::pair<int, int>> anchorOf(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto number = [](std::string_view part) -> std::optional<int> {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        return value;
    };
    const auto x = number(text.substr(0, comma));
    const auto y = number(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return std::make_pair(*x, *y);
}

struct Reading {
    XML_Parser parser = nullptr;
    ActionTable table;
    bool sawRoot = false;
    bool mascot = false;
    // The action whose animations are being read; nested actions (in sequences) hold no
    // poses of their own worth keeping apart, so only the outermost named one counts.
    std::vector<std::string> actions;
    // Points into the table, at the newest animation of its action. Adding to that vector may move
    // its elements, so onStart sets the pointer again after every push; it is null when no
    // animation is open, and poses met then are ignored.
    PoseAnimation* animation = nullptr;
};

std::map<std::string, std::string> attributesOf(const XML_Char** attributes) {
    std::map<std::string, std::string> read;
    // expat passes names and values alternately, ended by a null. Unprefixed attributes carry no
    // namespace even under a default one, so their names need no cutting.
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2)
        read[english(attributes[i])] = attributes[i + 1];
    return read;
}

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reading = *static_cast<Reading*>(data);
    const std::string element = localName(name);
    // The root is only checked for its name and never pushed as an action, whatever it is called.
    if (!reading.sawRoot) {
        reading.sawRoot = true;
        reading.mascot = element == "Mascot";
        return;
    }
    const std::map<std::string, std::string> read = attributesOf(attributes);
    const auto attribute = [&](const char* key) {
        const auto it = read.find(key);
        return it == read.end() ? std::string() : it->second;
    };
    if (element == "Action") {
        // An action without a name is pushed too, as an empty string, so that each closing tag
        // pops its own entry; animations directly inside it are skipped.
        reading.actions.push_back(englishActionName(attribute("Name")));
    } else if (element == "Animation" && !reading.actions.empty() &&
               !reading.actions.back().empty()) {
        Action& action = reading.table[reading.actions.back()];
        // The condition is not evaluated: any text in it marks the animation as conditional. An
        // action name that occurs twice adds to the same table entry.
        action.animations.push_back({!attribute("Condition").empty(), {}});
        reading.animation = &action.animations.back();
    } else if (element == "Pose" && reading.animation) {
        Pose pose;
        pose.image = attribute("Image");
        pose.imageRight = attribute("ImageRight");
        pose.anchor = anchorOf(attribute("ImageAnchor"));
        int ticks = 0;
        const std::string duration = attribute("Duration");
        const auto [end, error] =
            std::from_chars(duration.data(), duration.data() + duration.size(), ticks);
        // Keeps the duration within 1 to 100000: "250" stays 250 and "250000" becomes 100000,
        // while a missing, zero, negative or int-overflowing value becomes 1.
        pose.ticks = error == std::errc() && ticks > 0 ? std::min(ticks, 100000) : 1;
        if (!pose.image.empty())
            reading.animation->poses.push_back(std::move(pose));
    }
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto& reading = *static_cast<Reading*>(data);
    const std::string element = localName(name);
    // The stack can be empty here when the root itself is named Action, since onStart did not push
    // it.
    if (element == "Action" && !reading.actions.empty()) {
        reading.actions.pop_back();
    } else if (element == "Animation") {
        reading.animation = nullptr;
    }
}

// Refuses entity declarations, so a file cannot swell itself up with nested entities.
void XMLCALL onEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    // XML_FALSE makes the stop final: XML_Parse then fails with XML_ERROR_ABORTED, which
    // readActionsXml turns into the message about entities. No other handler stops the parser, so
    // that code has one meaning.
    XML_StopParser(static_cast<Reading*>(data)->parser, XML_FALSE);
}

}  // namespace

std::string englishActionName(std::string_view name) {
    const auto it = japaneseActions().find(name);
    return it == japaneseActions().end() ? std::string(name) : it->second;
}

Result<std::string> xmlAsUtf8(std::string_view bytes) {
    // 0 means there is no declaration in plain ASCII bytes at the very start, as with UTF-16 text
    // or a byte order mark, and npos that it is never closed. Both leave the bytes to expat as
    // they are.
    const std::size_t declarationEnd = bytes.starts_with("<?xml") ? bytes.find("?>") : 0;
    if (declarationEnd == std::string_view::npos || declarationEnd == 0)
        return std::string(bytes);
    const std::string declaration = lowerAscii(bytes.substr(0, declarationEnd));
    const bool shiftJis = declaration.find("shift_jis") != std::string::npos ||
                          declaration.find("shift-jis") != std::string::npos ||
                          declaration.find("sjis") != std::string::npos ||
                          declaration.find("windows-31j") != std::string::npos ||
                          declaration.find("cp932") != std::string::npos;
    if (!shiftJis)
        return std::string(bytes);
    Result<std::string> body = utf8FromShiftJis(bytes.substr(declarationEnd + 2));
    if (!body)
        return Result<std::string>::failure("its text is not the Shift-JIS it says it is");
    // The old declaration is replaced, not kept, because it would still name Shift-JIS for a body
    // that is now UTF-8.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body.value();
}

Result<ActionTable> readActionsXml(std::string_view raw) {
    Result<std::string> bytes = xmlAsUtf8(raw);
    if (!bytes)
        return Result<ActionTable>::failure(bytes.error());
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS(nullptr, '|'), &XML_ParserFree);
    Reading reading;
    reading.parser = parser.get();
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), &onStart, &onEnd);
    XML_SetEntityDeclHandler(parser.get(), &onEntity);
    const std::string& text = bytes.value();
    // The text is handed over in one piece and marked final, so an unfinished document, or an
    // empty one, fails here.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) !=
        XML_STATUS_OK) {
        const XML_Error code = XML_GetErrorCode(parser.get());
        return Result<ActionTable>::failure(
            code == XML_ERROR_ABORTED
                ? std::string("it declares entities, which Pomi does not read")
                : "it is not well-formed XML (line " +
                      std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                      "): " + XML_ErrorString(code));
    }
    if (!reading.mascot)
        return Result<ActionTable>::failure("its root element is not Mascot");
    // The move is spelled out because a member of a local variable would otherwise be copied.
    return std::move(reading.table);
}

}  // namespace pomi::petimport
