#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Things at a file's path that are not the file they seem to be.
enum class Hostile { Folder, Fifo, DevZeroLink, DanglingLink, LinkLoop, Unreadable, Huge };

inline std::string hostileName(Hostile kind) {
    switch (kind) {
        case Hostile::Folder:
            return "Folder";
        case Hostile::Fifo:
            return "Fifo";
        case Hostile::DevZeroLink:
            return "DevZeroLink";
        case Hostile::DanglingLink:
            return "DanglingLink";
        case Hostile::LinkLoop:
            return "LinkLoop";
        case Hostile::Unreadable:
            return "Unreadable";
        case Hostile::Huge:
            return "Huge";
    }
    return "?";
}

// What this system can put at a path: Windows has no FIFOs or device files, and makes
// symbolic links only for administrators; every file there is readable to its owner.
inline std::vector<Hostile> hostileKinds() {
#ifdef _WIN32
    return {Hostile::Folder, Hostile::Huge};
#else
    return {Hostile::Folder,   Hostile::Fifo,       Hostile::DevZeroLink, Hostile::DanglingLink,
            Hostile::LinkLoop, Hostile::Unreadable, Hostile::Huge};
#endif
}

// The kinds that are not a regular file at all.
inline std::vector<Hostile> notRegularFileKinds() {
#ifdef _WIN32
    return {Hostile::Folder};
#else
    return {Hostile::Folder, Hostile::Fifo, Hostile::DevZeroLink, Hostile::DanglingLink,
            Hostile::LinkLoop};
#endif
}

// Puts `kind` at `path`, whose folder exists. The huge file is sparse: 100 MB that cost
// no disk. The unreadable one holds broken JSON, for root, who reads it anyway.
void makeHostile(Hostile kind, const std::filesystem::path& path);

// Runs `work` on a thread of its own and gives its result, or nothing when it has not
// finished within `limit`: a reader that blocks fails its row instead of hanging the run.
// `work` must own what it uses, since a blocked thread is left behind.
inline std::optional<std::string> finishedWithin(std::chrono::seconds limit,
                                                 std::function<std::string()> work) {
    auto task = std::make_shared<std::packaged_task<std::string()>>(std::move(work));
    std::future<std::string> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(limit) != std::future_status::ready) {
        return std::nullopt;
    }
    return result.get();
}
