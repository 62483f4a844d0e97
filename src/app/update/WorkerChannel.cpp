/*
 * Passes work to the receiver's thread and an abort to the reply's thread, both as queued calls.
 * One mutex guards both pointers, so close() cannot fall between a worker's check of the receiver
 * and its post.
 */
#include "app/update/WorkerChannel.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QObject>
#include <utility>

namespace pomi::update {

WorkerChannel::WorkerChannel(QObject* receiver) : m_receiver(receiver) {}

void WorkerChannel::close() {
    const std::lock_guard lock(m_mutex);
    m_receiver = nullptr;
    if (m_reply != nullptr) {
        QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
    }
}

void WorkerChannel::deliver(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    if (m_receiver != nullptr) {
        QMetaObject::invokeMethod(m_receiver, std::move(work), Qt::QueuedConnection);
    }
}

bool WorkerChannel::watch(QNetworkReply* reply) {
    const std::lock_guard lock(m_mutex);
    if (m_receiver == nullptr) {
        return false;
    }
    m_reply = reply;
    return true;
}

// Must run before the reply is destroyed, or close() would use a dangling pointer.
void WorkerChannel::unwatch() {
    const std::lock_guard lock(m_mutex);
    m_reply = nullptr;
}

}  // namespace pomi::update
