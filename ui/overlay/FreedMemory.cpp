#include "overlay/FreedMemory.h"

#include <QResource>
#include <algorithm>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#include <utility>
#include <vector>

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
// The pages of the built-in pictures' bytes that were read (looking at any other would
// read it in). They are read from the program file and never
// written, so the system can drop them and read them again if a picture is decoded once
// more. Each picture's bytes follow its length, and the pictures follow one another: the
// stretches they make together are handed back, except the pages at their ends, which
// they may share with other data.
void releaseBuiltInPictures(const std::vector<QString>& pictures) {
    constexpr std::uintptr_t kLengthField = 4;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    for (const QString& path : pictures) {
        const QResource picture(path);
        const auto start = reinterpret_cast<std::uintptr_t>(picture.data());
        if (start != 0)
            spans.emplace_back(start - kLengthField,
                               start + static_cast<std::uintptr_t>(picture.size()));
    }
    std::sort(spans.begin(), spans.end());
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto release = [page](std::uintptr_t from, std::uintptr_t to) {
        const std::uintptr_t first = (from + page - 1) / page * page;
        const std::uintptr_t end = to / page * page;
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    };
    for (std::size_t i = 0; i < spans.size();) {
        auto [from, to] = spans[i];
        for (++i; i < spans.size() && spans[i].first == to; ++i)
            to = spans[i].second;
        release(from, to);
    }
}
#endif

}  // namespace

void keepLargeBuffersApart() {
#if defined(__GLIBC__)
    constexpr int kLarge = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLarge);
#endif
}

void releaseFreedMemory(const std::vector<QString>& builtInPicturesRead) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
#if defined(__linux__)
    releaseBuiltInPictures(builtInPicturesRead);
#endif
}

}  // namespace pomi::overlay
