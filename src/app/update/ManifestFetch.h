#pragma once

#include <QByteArray>
#include <QUrl>

#include "app/update/WorkerChannel.h"
#include "platform/Result.h"

namespace pomi::update {

// GETs the manifest and waits for it on the calling (pool) thread. Fails on a network error,
// an HTTP status outside 2xx, `timeoutMs` without data, or when `channel` closes meanwhile.
Result<QByteArray> fetchManifest(const QUrl& url, int timeoutMs, WorkerChannel& channel);

}  // namespace pomi::update
