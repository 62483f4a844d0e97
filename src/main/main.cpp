#include <cstdio>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "CommandLine.h"
#include "PomiApplication.h"

// "--version" and "--help" are answered before anything needs a display. Every other
// argument is ignored, Qt's own options too: Qt only ever sees the program's name.
int main(int argc, char** argv) {
    const pomi::app::AppConfig config = pomi::app::builtinConfig();
    switch (pomi::app::commandLineRequest(std::vector<std::string>(argv + 1, argv + argc))) {
        case pomi::app::CommandLineRequest::PrintVersion:
            std::fputs(pomi::app::versionText(config.productName, config.version).c_str(), stdout);
            return 0;
        case pomi::app::CommandLineRequest::PrintHelp:
            std::fputs(pomi::app::helpText(config.productName).c_str(), stdout);
            return 0;
        case pomi::app::CommandLineRequest::Run:
            break;
    }
    return pomi::app::runPomi(1, argv, config);
}
