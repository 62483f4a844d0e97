#include "app/conf/FileStoreRegistry.h"

#include <system_error>

namespace pomi::app::conf {

std::shared_ptr<FileStore> FileStoreRegistry::storeFor(const std::filesystem::path& path) {
    // "a/./b.json" and "a/b.json" are one file and must share one copy.
    std::error_code error;
    std::filesystem::path key = std::filesystem::absolute(path, error);
    if (error) {
        key = path;
    }
    key = key.lexically_normal();

    const std::lock_guard lock(m_mutex);
    std::shared_ptr<FileStore>& store = m_stores[key];
    if (!store) {
        store = std::make_shared<FileStore>(key);
    }
    return store;
}

}  // namespace pomi::app::conf
