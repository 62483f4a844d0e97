/*
 * Reduces the arguments to one request and builds the texts for the two printing requests;
 * printing and exiting are left to the caller.
 */
#include "CommandLine.h"

namespace pomi::app {

CommandLineRequest commandLineRequest(const std::vector<std::string>& args) {
    // Arguments are compared whole and in order: "--help --version" gives PrintHelp, while "-h"
    // matches nothing and, like an empty list, ends in Run.
    for (const std::string& arg : args) {
        if (arg == "--version") {
            return CommandLineRequest::PrintVersion;
        }
        if (arg == "--help") {
            return CommandLineRequest::PrintHelp;
        }
    }
    return CommandLineRequest::Run;
}

std::string versionText(const std::string& productName, const std::string& version) {
    return productName + " " + version +
           "\n"
           "Copyright (c) 2026-2027 the Pomi developers\n"
           "License MIT <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// The product name also forms the settings folder, so "Pomi" gives ~/.config/Pomi/settings.json,
// while the command in the usage line stays "pomi".
std::string helpText(const std::string& productName) {
    return "Usage: pomi [--version | --help]\n"
           "\n" +
           productName +
           " is a desktop companion: a pet that lives on your desktop. Start it without\n"
           "arguments; its tray icon and settings window control it, and it keeps its\n"
           "settings in ~/.config/" +
           productName +
           "/settings.json. Other arguments are ignored.\n"
           "\n"
           "  --version  print the version and exit\n"
           "  --help     print this help and exit\n";
}

}  // namespace pomi::app
