#pragma once

#include <functional>
#include <mutex>

class QNetworkReply;
class QObject;

namespace pomi::update {

// Links work on a pool thread to the object on the UI thread that waits for it. The object
// closes the channel when it goes away: from then on nothing more is delivered to it, and the
// worker's request in flight is aborted so the worker ends soon.
class WorkerChannel {
public:
    explicit WorkerChannel(QObject* receiver);

    // UI thread.
    void close();

    // Worker thread: runs `work` on the receiver's thread later, unless the channel is closed.
    void deliver(std::function<void()> work);
    // Worker thread: `reply` (living on the worker thread) is aborted when the channel closes.
    // False when it is closed already.
    bool watch(QNetworkReply* reply);
    void unwatch();

private:
    std::mutex m_mutex;
    QObject* m_receiver;
    QNetworkReply* m_reply = nullptr;
};

}  // namespace pomi::update
