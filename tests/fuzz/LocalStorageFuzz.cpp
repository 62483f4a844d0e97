// The local-storage file: both items read from it, then one written over it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/state/FileLocalStorage.h"

namespace {

std::filesystem::path scratchFile() {
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // file.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pomi-fuzz-local-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / "local-storage.json";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Worked out once per process; each input then reuses the same path.
    static const std::filesystem::path file = scratchFile();
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before the storage below opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const pomi::settings::FileLocalStorage storage(file, [](const std::string&) {});
    storage.item("language");
    storage.item("theme");
    std::string error;
    // A second object on the same file, so the write meets the fuzzed bytes as they stand.
    pomi::settings::FileLocalStorage(file).setItem("theme", "light", error);
    return 0;
}
