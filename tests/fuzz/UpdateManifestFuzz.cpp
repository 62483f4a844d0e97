// The update manifest as the server sends it, for this platform and for a missing one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/update/Manifest.h"
#include "app/update/SemanticVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto manifest = pomi::update::parseManifest(body, "linux-x86_64");
    if (manifest) {
        (void)pomi::update::SemanticVersion::parse(manifest.value().version);
    }
    (void)pomi::update::parseManifest(body, "windows-x86_64");
    return 0;
}
