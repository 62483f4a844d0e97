#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "app/conf/FileStore.h"

namespace pomi::app::conf {

// One store per file, so every user of a path shares one in-memory copy.
class FileStoreRegistry {
public:
    // The store for `path`, made on the first request. Safe from any thread.
    std::shared_ptr<FileStore> storeFor(const std::filesystem::path& path);

private:
    std::mutex m_mutex;
    std::map<std::filesystem::path, std::shared_ptr<FileStore>> m_stores;
};

}  // namespace pomi::app::conf
