#pragma once

#include <QNetworkRequest>
#include <QUrl>
#include <functional>
#include <string>
#include <string_view>

#include "result/Result.h"

class QNetworkReply;

namespace pomi::update {

// The address rule of EndpointPolicy, for every address a redirect leads to: a request made
// by guardedRequest follows a redirect only once guardRedirects has let it.
using AddressRule = Status (*)(std::string_view address);

QNetworkRequest guardedRequest(const QUrl& url, int timeoutMs);

// Lets `reply` follow each redirect whose address `rule` accepts. At the first it refuses,
// `refused` is called (on the reply's thread) with the reason; the caller ends the reply.
void guardRedirects(QNetworkReply& reply, AddressRule rule,
                    std::function<void(const std::string& reason)> refused);

}  // namespace pomi::update
