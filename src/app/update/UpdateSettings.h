#pragma once

#include <cstdint>
#include <string>

namespace pomi::update {

// The manifest's `platforms` entry for this build, e.g. "linux-x86_64", "windows-x86_64".
std::string currentPlatformKey();

// What the update check needs from the build.
struct UpdateSettings {
    std::string endpoint;        // manifest address: https, or http on a loopback host
    std::string publicKey;       // base64 of the whole minisign public-key file
    std::string currentVersion;  // the running version, e.g. "0.9.1"
    std::string productName = "Pomi";
    std::string platformKey = currentPlatformKey();
    std::int64_t maxPackageBytes = std::int64_t{256} << 20;  // bytes; larger downloads fail
    std::int64_t maxManifestBytes = std::int64_t{1} << 20;   // bytes; larger manifests fail
    int transferTimeoutMs = 30000;  // ms without any data before a request gives up
};

}  // namespace pomi::update
