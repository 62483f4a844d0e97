#include "overlay/FreedMemory.h"

#include <algorithm>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pomi::overlay {

namespace {

#if defined(__linux__)
struct Mapping {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
};

// The mapping of the program file that holds `address`, when it is mapped read-only and
// privately: only there may pages be dropped without losing anything.
std::optional<Mapping> readOnlyFileMappingOf(std::uintptr_t address) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        fields >> range >> permissions >> offset >> device >> inode;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos)
            continue;
        const auto from =
            static_cast<std::uintptr_t>(std::stoull(range.substr(0, dash), nullptr, 16));
        const auto to =
            static_cast<std::uintptr_t>(std::stoull(range.substr(dash + 1), nullptr, 16));
        if (address < from || address >= to)
            continue;
        if (permissions.size() < 4 || permissions[1] != '-' || permissions[3] != 'p' ||
            inode == "0")
            return std::nullopt;
        return Mapping{from, to};
    }
    return std::nullopt;
}
#endif

}  // namespace

void keepLargeBuffersApart() {
#if defined(__GLIBC__)
    constexpr int kLarge = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLarge);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void handBackProgramPages(std::uintptr_t from, std::uintptr_t to) {
#if defined(__linux__)
    if (to <= from)
        return;
    // Reading a page of a file maps the pages around it that the system has at hand as
    // well: those go too, within the same read-only mapping.
    constexpr std::uintptr_t kMappedAround = 64 * 1024;
    static const std::optional<Mapping> program = readOnlyFileMappingOf(from);
    if (!program || from < program->from || to > program->to)
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first =
        std::max(program->from, from > kMappedAround ? from - kMappedAround : 0) / page * page;
    const std::uintptr_t end = (std::min(program->to, to + kMappedAround) + page - 1) / page * page;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)from;
    (void)to;
#endif
}

}  // namespace pomi::overlay
