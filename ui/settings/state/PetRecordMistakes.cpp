/*
 * Finds the first slip in one raw JSON pet record and words it as a sentence for the reader.
 * petRecordMistake walks the record's states: it checks each name against the fixed table, then
 * the shape of the definition, then four numeric keys through numberMistake. An unknown name goes
 * to nearestStateName, which ranks the table by edit distance and offers a suggestion only when it
 * is close. An empty string means "nothing to report" throughout, and no state is kept between
 * calls.
 */
#include "settings/state/PetRecordMistakes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/pet/StateNames.h"

namespace pomi::settings {

namespace {

namespace name = engine::StateName;

// Every state a pet definition may name: those the engine plays, and the optional
// animations it knows.
constexpr std::array<std::string_view, 18> kStateNames{
    name::Idle,        name::Stand, name::Sit,   name::Greet,    name::Walk,  name::WalkToSit,
    name::WalkToSleep, name::Sleep, name::Wake,  name::Petting,  name::Fall,  name::Jump,
    name::Drag,        name::Climb, name::Crawl, "sit_to_sleep", "wake_slow", "stretch"};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// Levenshtein distance in bytes, keeping a single row of the usual table. For "sit" against "sat"
// the row starts as 0 1 2 3, becomes 1 0 1 2, then 2 1 1 2, then 3 2 2 1, so the answer is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the cell is overwritten: it is the diagonal neighbour of the next
            // column.
            const std::size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0U : 1U)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool isKnownState(const std::string& name) {
    return std::find(kStateNames.begin(), kStateNames.end(), name) != kStateNames.end();
}

// A value as the file writes it, cut short: a reason is read in a cell.
std::string shown(const engine::Json& value) {
    constexpr std::size_t kLongest = 40;
    // The replace handler substitutes invalid UTF-8, where the default handler would throw while
    // the message is being built.
    std::string text = value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "…";
}

// A key that is absent or null is no mistake, since these keys are optional here; `whenZero`
// supplies the end of the sentence for a zero.
std::string numberMistake(const std::string& state, const engine::Json& definition, const char* key,
                          const char* whenZero) {
    const auto value = definition.find(key);
    if (value == definition.end() || value->is_null())
        return {};
    const std::string where = "state \"" + state + "\": " + key;
    if (value->is_string())
        return where + " is the text " + shown(*value) + "; write it as a number, without quotes";
    if (!value->is_number())
        return where + " must be a number, found " + shown(*value);
    // Compared as a double, so 0 and 0.0 are both caught.
    if (value->get<double>() == 0)
        return where + " is 0; " + whenZero;
    return {};
}

}  // namespace

std::string nearestStateName(std::string_view name) {
    const std::string wanted = lowered(name);
    std::string_view nearest;
    // Starts at the cost of deleting every letter, so a state sharing nothing with the name cannot
    // win. The strict comparison below keeps the earlier table entry on a tie, and an empty name
    // leaves `nearest` empty.
    std::size_t best = wanted.size();
    for (const std::string_view known : kStateNames) {
        const std::size_t distance = editDistance(wanted, known);
        if (distance < best) {
            best = distance;
            nearest = known;
        }
    }
    // Beyond a third of the name it is another word, not a slip.
    return best <= std::max<std::size_t>(2, wanted.size() / 3) ? std::string(nearest)
                                                               : std::string();
}

std::string petRecordMistake(const engine::Json& record) {
    const auto states = record.is_object() ? record.find("states") : record.end();
    // A record with no object of states gets no message from here. The order of the tests matters:
    // `states` may be dereferenced only once it is known not to be the end.
    if (!record.is_object() || states == record.end() || !states->is_object())
        return {};
    for (const auto& [stateName, definition] : states->items()) {
        // Names match without regard to case, while the messages quote the spelling in the record.
        const std::string state = lowered(stateName);
        if (!isKnownState(state)) {
            const std::string nearest = nearestStateName(state);
            return "\"" + stateName + "\" is not a state" +
                   (nearest.empty() ? std::string("") : "; did you mean \"" + nearest + "\"?");
        }
        if (!definition.is_object())
            return "state \"" + stateName + "\" must be an object, found " + shown(definition);
        // The first bad key ends the check, so a record with two mistakes shows the second only
        // after the first is corrected.
        for (const auto& [key, whenZero] : {std::pair{"spriteLine", "rows are counted from 1"},
                                            std::pair{"frameMax", "a state has at least 1 frame"},
                                            std::pair{"start", "frames are counted from 1"},
                                            std::pair{"end", "frames are counted from 1"}}) {
            if (std::string mistake = numberMistake(stateName, definition, key, whenZero);
                !mistake.empty())
                return mistake;
        }
    }
    return {};
}

}  // namespace pomi::settings
