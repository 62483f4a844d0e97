/*
 * Creates a configuration file with default content when its path is free. The payload is placed
 * under "app" in the shared store for that path and then saved, so later users of the same
 * registry find the defaults already in memory.
 */
#include "app/conf/DefaultFiles.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/conf/DefaultContent.h"
#include "app/log/Targets.h"

namespace pomi::app::conf {
namespace {

// Reading the metadata fails for a missing path, a dangling link or an unreadable folder.
bool somethingIsAt(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status);
}

}  // namespace

Status ensureDefaultFile(std::string_view fileName, const ConfigFolder& folder,
                         FileStoreRegistry& stores, log::Logger& logger,
                         std::ostream& standardOutput) {
    const std::filesystem::path path = folder.filePath(fileName);
    if (somethingIsAt(path)) {
        return Status::success();
    }
    std::optional<nlohmann::ordered_json> payload = defaultFilePayload(fileName);
    if (!payload) {
        return Status::success();
    }

    const std::shared_ptr<FileStore> store = stores.storeFor(path);
    // A failed insertion is printed but does not end the function; the result is decided by save,
    // which needs the store loaded too.
    if (Status inserted = store->set("app", std::move(*payload)); !inserted) {
        standardOutput << "Error inserting into store: " << inserted.error() << '\n';
    }
    if (Status saved = store->save(); !saved) {
        return saved;
    }
    // Reached only after a successful save, so the log line means that the file was written.
    logger.info(log::target::kConf, "Create default config file: " + std::string(fileName));
    return Status::success();
}

}  // namespace pomi::app::conf
