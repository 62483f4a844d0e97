#include "AppConfig.h"
#include "PomiApplication.h"

// Command-line arguments are deliberately not read: the start-with-the-OS entry passes
// "--flag1 --flag2", and they change nothing.
int main(int argc, char** argv) {
    return pomi::app::runPomi(argc, argv, pomi::app::builtinConfig());
}
