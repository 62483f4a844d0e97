// The local-storage file: both items read from it, then one written over it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "settings/state/FileLocalStorage.h"

// Feeds each input to FileLocalStorage as a whole file on disk, ignoring values and errors, since
// only a crash matters here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    static const std::filesystem::path file = folder.path() / "local-storage.json";
    // The temporary stream closes as this statement ends, so the bytes are written out before a
    // storage is built; truncation removes whatever the previous run left.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const pomi::settings::FileLocalStorage storage(file, [](const std::string&) {});
    storage.item("language");
    storage.item("theme");
    std::string error;
    pomi::settings::FileLocalStorage(file).setItem("theme", "light", error);
    return 0;
}
