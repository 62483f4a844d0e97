#pragma once

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <functional>

#include "Wait.h"

namespace pomi::test {

// Runs the Qt event loop until `done` holds or `timeout` passes; returns `done()`.
inline bool pumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    return waitUntil(done, timeout, [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    });
}

// Runs everything already posted to the event loop.
inline void pumpPending() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

}  // namespace pomi::test
