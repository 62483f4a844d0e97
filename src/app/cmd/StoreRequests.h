#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/conf/FileStoreRegistry.h"

namespace pomi::app {

// The key-value file store as the pages reach it: "plugin:store|set" and the rest, each
// naming the file by `path`.
void registerStoreRequests(CommandSurface& surface, conf::FileStoreRegistry& stores);

}  // namespace pomi::app
