// A pack brought from elsewhere, as an import meets it: the bytes as an archive (zip, 7z,
// rar), then as an actions file and as an eSheep file. Nothing is written: the writer
// keeps nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "petimport/ActionsXml.h"
#include "petimport/EsheepPet.h"
#include "petimport/PackImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    using namespace pomi::petimport;
    static const fs::path folder =
        fs::temp_directory_path() / ("pomi-fuzz-pack-" + std::to_string(::getpid()));
    static const bool made = fs::create_directories(folder / "config") || true;
    (void)made;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path pack = folder / "pack.zip";
    std::ofstream(pack, std::ios::binary | std::ios::trunc) << bytes;

    ImportLimits limits;
    limits.entries = 256;
    limits.totalBytes = 4 << 20;
    limits.pictureEdge = 512;
    ImportRequest request{pack, folder / "config", {"Pomi"}, limits};
    importPack(request, [](const fs::path&, std::string_view) { return pomi::Status::success(); });

    (void)readActionsXml(bytes);
    (void)readEsheepPet(bytes, "pet", limits);
    return 0;
}
