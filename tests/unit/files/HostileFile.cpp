#include "HostileFile.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <stdexcept>

void makeHostile(Hostile kind, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    switch (kind) {
        case Hostile::Folder:
            fs::create_directory(path);
            return;
        case Hostile::Fifo:
#ifdef _WIN32
            throw std::runtime_error("no FIFOs on Windows");
#else
            if (::mkfifo(path.c_str(), 0600) != 0) {
                throw std::runtime_error("mkfifo failed for " + path.string());
            }
            return;
#endif
        case Hostile::DevZeroLink:
            fs::create_symlink("/dev/zero", path);
            return;
        case Hostile::DanglingLink:
            fs::create_symlink(path.parent_path() / "nowhere" / "file", path);
            return;
        case Hostile::LinkLoop:
            fs::create_symlink(path.filename().string() + ".other", path);
            fs::create_symlink(path.filename(), fs::path(path.string() + ".other"));
            return;
        case Hostile::Unreadable:
            std::ofstream(path) << "{";
            fs::permissions(path, fs::perms::none);
            return;
        case Hostile::Huge:
            std::ofstream(path).close();
            fs::resize_file(path, std::uintmax_t{100} << 20);
            return;
    }
}
