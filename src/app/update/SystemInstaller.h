#pragma once

#include <filesystem>

#include "app/update/Installer.h"

namespace pomi::update {

// The AppImage this process runs from (the APPIMAGE variable), or empty.
std::filesystem::path runningAppImage();

// Starts the real installer. When Pomi runs from an AppImage, the package replaces that file
// in one rename and the new file is started; otherwise the package goes to the system's
// installer or handler (see installCommandFor).
class SystemInstaller final : public Installer {
public:
    explicit SystemInstaller(std::filesystem::path appImage = runningAppImage());

    Status install(const std::filesystem::path& package) override;

private:
    Status replaceAppImage(const std::filesystem::path& package) const;

    std::filesystem::path m_appImage;
};

}  // namespace pomi::update
