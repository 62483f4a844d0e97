/*
 * Joins an operating system name fixed at compile time with the architecture Qt was built for, not
 * the machine's.
 */
#include "app/update/UpdateSettings.h"

#include <QString>
#include <QSysInfo>

namespace pomi::update {

std::string currentPlatformKey() {
#if defined(Q_OS_WIN)
    const std::string os = "windows";
#else
    const std::string os = "linux";
#endif
    return os + "-" + QSysInfo::buildCpuArchitecture().toStdString();
}

}  // namespace pomi::update
