/*
 * Builds the payload as ordered_json, which keeps members in insertion order, so the order of the
 * assignments is the order sent.
 */
#include "settings/change/ChangePayload.h"

#include <string>

namespace pomi::settings {

nlohmann::ordered_json changePayload(engine::DispatchType type, nlohmann::ordered_json value) {
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
    payload["message"] = kChangeMessage;
    payload["dispatchType"] = std::string(dispatchTypeValue(type));
    payload["value"] = std::move(value);
    return payload;
}

}  // namespace pomi::settings
