#pragma once

#include <string>
#include <vector>

#include "PomiVersion.h"

namespace pomi::app {

// The built-in configuration: identity, start-with-the-OS entry and update settings.
struct AppConfig {
    std::string productName = "Pomi";
    std::string version = kPomiVersion;
    std::string identifier = "com.Pomi.app";
    std::string desktopEntry =
        "com.pomi.app";  // the installed com.pomi.app.desktop, for taskbars and docks
    std::vector<std::string> autostartArgs{"--flag1", "--flag2"};
    std::string updateEndpoint;   // https address of the update manifest
    std::string updatePublicKey;  // base64 of the minisign public-key file
};

// The configuration this executable was built with.
AppConfig builtinConfig();

}  // namespace pomi::app
