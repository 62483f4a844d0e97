/*
 * Fills the settings state from one record of the settings file, in a chain of replies that calls
 * `done` once on whichever path it ends. Language and theme are set as soon as a record is read;
 * the other fields wait until the start-up value is known, from the file or from the registration.
 * The callbacks hold the host by pointer and the state by reference, so both must outlive the
 * replies.
 */
#include "settings/state/LoadSettings.h"

#include <memory>

#include "engine/host/HostCommands.h"
#include "settings/state/ChosenPets.h"
#include "settings/state/ReadSettingsRecord.h"
#include "settings/state/RecordReading.h"

namespace pomi::settings {

namespace {

// Both paths that end in Loaded call this after setting the start-up value, so they fill the same
// fields. A new field set on one path alone would be lost on the other.
void setTheRest(SettingsState& state, const SettingsRecord& record) {
    state.setAllowPetAboveTaskbar(record.allowPetAboveTaskbar);
    state.setAllowPetInteraction(record.allowPetInteraction);
    state.setAllowPetClimbing(record.allowPetClimbing);
    state.setAllowOverridePetScale(record.allowOverridePetScale);
    state.setPetScale(record.petScale);
    state.setMonitorWalkSpeedMultipliers(record.monitorWalkSpeedMultipliers);
    state.setSelectedPetName(record.selectedPetName);
    state.setChosenPetNames(chosenPetsOf(record.selectedPetName, record.chosenPetNames));
    state.setStepAsideForFullScreen(record.stepAsideForFullScreen);
}

}  // namespace

void loadSettings(engine::PageHost& host, SettingsState& state,
                  std::function<void(LoadOutcome outcome)> done) {
    engine::PageHost* page = &host;
    readSettingsRecord(
        host, kSettingsFileName, kRecordKey,
        [page, &state, done = std::move(done)](const RecordRead& read) {
            // Captures by reference, so it may only be called while this callback runs. It calls
            // `done` itself, which is why each caller returns right after it.
            const auto undefined = [&](const std::string& reason, LoadOutcome outcome) {
                page->hostLog().errorOnce(std::string(kSettingsUndefined) + ": " + reason);
                done(outcome);
            };
            if (read.outcome == RecordRead::Outcome::FileMissing) {
                undefined(std::string(kSettingsFileName) + " is missing", LoadOutcome::TryAgain);
                return;
            }
            if (read.outcome == RecordRead::Outcome::Unreadable) {
                undefined(read.error + "; using the defaults", LoadOutcome::Unusable);
                return;
            }
            // The value under the key may be of another JSON type, such as "app": 5, and is
            // refused here before its fields are read.
            if (!read.record || !read.record->is_object()) {
                undefined(std::string(kSettingsFileName) + " has no \"" + kRecordKey +
                              "\" object; using the defaults",
                          LoadOutcome::Unusable);
                return;
            }
            const RecordReading reading =
                readSettingsValues(*read.record, [page](const std::string& problem) {
                    page->console().warn(problem);
                    page->hostLog().errorOnce(problem);
                });
            state.setLanguage(reading.record.language);
            state.setTheme(reading.record.theme);
            if (reading.autoStartGiven) {
                state.setAllowAutoStartUp(reading.record.allowAutoStartUp);
                setTheRest(state, reading.record);
                done(LoadOutcome::Loaded);
                return;
            }
            // Without a value in the file, the start-up registration tells, else false.
            engine::commands::autostartIsEnabled(*page, [page, &state, record = reading.record,
                                                         done](const engine::CommandReply& reply) {
                // Start-up and the fields of setTheRest are still untouched here; only language
                // and theme have changed, and another try sets them again.
                if (!reply.ok()) {
                    page->console().error("cannot ask whether Pomi starts with the system: " +
                                          reply.error());
                    done(LoadOutcome::TryAgain);
                    return;
                }
                // The type is tested before the conversion, so a reply that is no boolean counts
                // as false.
                state.setAllowAutoStartUp(reply.value().is_boolean() && reply.value().get<bool>());
                setTheRest(state, record);
                done(LoadOutcome::Loaded);
            });
        });
}

}  // namespace pomi::settings
