#pragma once

#include <string>
#include <vector>

namespace pomi::settings {

// The pets to place by name, from the file's `selectedPetName` and `chosenPetNames`: the
// list when it begins with the selected pet, at most the limit of pets; otherwise the
// selected pet alone (a file from before the list, or one whose selection an older Pomi
// changed without knowing of the list).
std::vector<std::string> chosenPetsOf(const std::string& selectedPetName,
                                      const std::vector<std::string>& chosenPetNames);

}  // namespace pomi::settings
