// The arguments of a command, as a page sends them, checked against every kind of
// declared argument.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/cmd/CommandSurface.h"
#include "json/JsonNesting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pomi::app;
    static const std::vector<ArgSpec> declared{{"path", ArgType::String},
                                               {"visible", ArgType::Boolean},
                                               {"x", ArgType::Number},
                                               {"payload", ArgType::Object},
                                               {"value", ArgType::Any}};
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Checked on the raw text, before the parser builds any nested value from it.
    if (pomi::json::textNestedTooDeep(text)) {
        return 0;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw, and
    // the run ends quietly below.
    const Json args = Json::parse(text, nullptr, false);
    if (args.is_discarded()) {
        return 0;
    }
    // Checks the same arguments against each tail of the list: all five declarations at first 0,
    // only "value" at first 4, so each kind leads the list once.
    for (std::size_t first = 0; first < declared.size(); ++first) {
        checkArguments("fuzzed", {declared.begin() + static_cast<long>(first), declared.end()},
                       args);
    }
    return 0;
}
