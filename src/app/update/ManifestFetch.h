#pragma once

#include <QByteArray>
#include <QUrl>
#include <cstdint>

#include "app/update/WorkerChannel.h"
#include "result/Result.h"

namespace pomi::update {

// GETs the manifest and waits for it on the calling (pool) thread. Fails on a network error,
// an HTTP status outside 2xx, `timeoutMs` without data, a body over `maxBytes` (the request
// is cut off there), or when `channel` closes meanwhile.
Result<QByteArray> fetchManifest(const QUrl& url, int timeoutMs, std::int64_t maxBytes,
                                 WorkerChannel& channel);

}  // namespace pomi::update
