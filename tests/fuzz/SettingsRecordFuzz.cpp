// The settings load, from the text of "settings.json" to the settings state, as a window
// runs it at start.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MemoryLocalStorage.h"
#include "SettingsFileHost.h"
#include "settings/state/LoadSettings.h"
#include "settings/state/SettingsState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pomi::settings;
    testing::SettingsFileHost files(std::string(reinterpret_cast<const char*>(data), size));
    testing::MemoryLocalStorage storage;
    SettingsState state(storage);
    loadSettings(files.host, state, [](LoadOutcome) {});
    files.host.deliver();
    return 0;
}
