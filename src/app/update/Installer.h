#pragma once

#include <filesystem>

#include "result/Result.h"

namespace pomi::update {

// Hands a verified package to the system. After a success the caller quits, so that the
// installer can replace the running program.
class Installer {
public:
    virtual ~Installer() = default;
    virtual Status install(const std::filesystem::path& package) = 0;
};

}  // namespace pomi::update
