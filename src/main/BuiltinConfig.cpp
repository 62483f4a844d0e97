#include "AppConfig.h"

// The update settings come from the build (POMI_UPDATE_ENDPOINT, POMI_UPDATE_PUBKEY).
namespace pomi::app {

AppConfig builtinConfig() {
    AppConfig config;
    config.updateEndpoint = POMI_UPDATE_ENDPOINT;
    config.updatePublicKey = POMI_UPDATE_PUBKEY;
    return config;
}

}  // namespace pomi::app
