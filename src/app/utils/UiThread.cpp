/*
 * Hands tasks to the thread of the application object through its event queue, so that object must
 * exist and its event loop must run for them to be carried out.
 */
#include "app/utils/UiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <utility>

namespace pomi::app {

void postToUiThread(std::function<void()> task) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void runOnUiThreadAndWait(const std::function<void()>& task) {
    // A blocking queued call to the caller's own thread would deadlock.
    if (isUiThread()) {
        task();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), task, Qt::BlockingQueuedConnection);
}

bool isUiThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace pomi::app
