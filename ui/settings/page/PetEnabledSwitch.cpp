/*
 * Writes petVisible from the visibility event, from one question at page start and from the
 * switch's own requests. Each writes straight into the settings state, so the last to arrive
 * decides what is shown.
 */
#include "settings/page/PetEnabledSwitch.h"

#include <string>

#include "engine/host/HostCommands.h"

namespace pomi::settings {

PetEnabledSwitch::PetEnabledSwitch(engine::PageHost& host, SettingsState& state)
    : m_host(host), m_state(state) {}

void PetEnabledSwitch::followOverlay() {
    // Subscribed before the question below is sent, so that a change between the two is not
    // missed. A payload without a boolean "visible" is ignored.
    m_visibility = m_host.listen(kVisibilityEvent, [this](const engine::Json& payload) {
        if (payload.is_object() && payload.contains("visible") &&
            payload.at("visible").is_boolean())
            m_state.setPetVisible(payload.at("visible").get<bool>());
    });
    engine::commands::windowIsVisible(
        m_host, "main", m_lifetime.bind([this](const engine::CommandReply& reply) {
            if (reply.ok() && reply.value().is_boolean()) {
                m_state.setPetVisible(reply.value().get<bool>());
                return;
            }
            m_host.console().error("[settings] cannot tell whether the pet is shown: " +
                                   (reply.ok() ? reply.value().dump() : reply.error()));
        }));
}

void PetEnabledSwitch::request(bool requested) {
    // Set before the command is sent, so that the host's answer has the last word.
    m_state.setPetVisible(requested);
    const std::string command =
        requested ? engine::command::kShowPetWindow : engine::command::kHidePetWindow;
    engine::commands::setPetWindowShown(
        m_host, requested,
        m_lifetime.bind([this, requested, command](const engine::CommandReply& reply) {
            if (reply.ok() && reply.value().is_boolean()) {
                m_state.setPetVisible(reply.value().get<bool>());
                return;
            }
            // An answer that is not a boolean is handled as a failure too, and its text goes into
            // the error.
            const std::string error =
                reply.ok() ? command + " answered " + reply.value().dump() + ", not a boolean"
                           : reply.error();
            m_state.setPetVisible(!requested);
            m_host.console().error("[settings] failed to change pet visibility: " + error);
        }));
}

}  // namespace pomi::settings
