#include "overlay/FreedMemory.h"

#include <QDirIterator>
#include <QResource>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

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
// The pages that lie wholly inside each built-in picture's bytes. They are read from the
// program file and never written, so the system can drop them and read them again if a
// picture is decoded once more.
void releaseBuiltInPictures() {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    QDirIterator files(QStringLiteral(":/media"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QResource picture(files.next());
        const auto start = reinterpret_cast<std::uintptr_t>(picture.data());
        const std::uintptr_t first = (start + page - 1) / page * page;
        const std::uintptr_t end =
            (start + static_cast<std::uintptr_t>(picture.size())) / page * page;
        if (start != 0 && end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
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

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
#if defined(__linux__)
    releaseBuiltInPictures();
#endif
}

}  // namespace pomi::overlay
