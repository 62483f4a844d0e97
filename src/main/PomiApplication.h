#pragma once

#include "AppConfig.h"

namespace pomi::app {

// Assembles the host and runs it until application exit. Start-up failures end the
// process with a message on the standard error stream.
int runPomi(int argc, char** argv, const AppConfig& config);

}  // namespace pomi::app
