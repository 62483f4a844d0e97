/*
 * Makes requests that pause at each redirect, and connects the rule that decides whether they go
 * on. With the user-verified policy Qt follows a redirect only after redirectAllowed is emitted,
 * so a request made here without guardRedirects would not get past its first one.
 */
#include "app/update/RedirectGuard.h"

#include <QNetworkReply>
#include <utility>

namespace pomi::update {

QNetworkRequest guardedRequest(const QUrl& url, int timeoutMs) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

void guardRedirects(QNetworkReply& reply, AddressRule rule,
                    std::function<void(const std::string& reason)> refused) {
    QObject::connect(&reply, &QNetworkReply::redirected, &reply,
                     [&reply, rule, from = reply.url().toString().toStdString(),
                      refused = std::move(refused)](const QUrl& target) {
                         // A relative target is completed from the current address, so the rule
                         // sees a full one.
                         const QUrl to = reply.url().resolved(target);
                         const Status allowed = rule(to.toString().toStdString());
                         if (allowed) {
                             emit reply.redirectAllowed();
                             return;
                         }
                         refused("Redirect from " + from + " refused: " + allowed.error());
                     });
}

}  // namespace pomi::update
