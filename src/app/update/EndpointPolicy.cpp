/*
 * Accepts an address that uses https, or http to this machine, and otherwise returns a failure
 * quoting it. Both public checks share one rule and differ in the name used in the message.
 */
#include "app/update/EndpointPolicy.h"

#include <QString>
#include <QUrl>
#include <string>

namespace pomi::update {

namespace {

// `what` names the address in messages: "Update endpoint", "Update package".
Status checkSecureAddress(const std::string& what, std::string_view address) {
    const std::string quoted = "\"" + std::string(address) + "\"";
    // Strict mode makes QUrl reject malformed text instead of repairing it.
    const QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
                   QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        return Status::failure(what + " " + quoted + " is not an address");
    }
    // QUrl stores the scheme in lower case, so "HTTPS" passes too.
    if (url.scheme() == "https") {
        return Status::success();
    }
    const QString host = url.host();
    // The whole host is compared, so a longer name that starts with "localhost" does not count,
    // nor does 127.0.0.2. QUrl returns an IPv6 host without its brackets.
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "::1";
    if (url.scheme() == "http" && loopback) {
        return Status::success();
    }
    return Status::failure(what + " " + quoted + " does not use https");
}

}  // namespace

Status checkEndpoint(std::string_view address) {
    return checkSecureAddress("Update endpoint", address);
}

Status checkPackageAddress(std::string_view address) {
    return checkSecureAddress("Update package", address);
}

}  // namespace pomi::update
