#pragma once

namespace pomi::test {

// The bytes of the settings file Pomi writes when there is none.
inline constexpr const char* kDefaultSettingsFile =
    R"({"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,)"
    R"("allowPetInteraction":true,"allowPetClimbing":false,"allowAutoStartUp":false,)"
    R"("allowOverridePetScale":true,"petScale":0.6,"monitorWalkSpeedMultipliers":{},)"
    R"("selectedPetName":"Pomi"}})";

}  // namespace pomi::test
