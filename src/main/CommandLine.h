#pragma once

#include <string>
#include <vector>

namespace pomi::app {

// What a start with these arguments asks for. Pomi is configured by its settings file
// alone, so only these two requests are read; every other argument (the log-in entry's
// "--flag1 --flag2" among them) changes nothing.
enum class CommandLineRequest { Run, PrintVersion, PrintHelp };

// `args` without the program name. The first of "--version" and "--help" wins.
CommandLineRequest commandLineRequest(const std::vector<std::string>& args);

// "Pomi 0.9.1" and, as GNU programs print them, the copyright and licence lines.
std::string versionText(const std::string& productName, const std::string& version);

// A few lines on how Pomi is started and where it keeps its settings.
std::string helpText(const std::string& productName);

}  // namespace pomi::app
