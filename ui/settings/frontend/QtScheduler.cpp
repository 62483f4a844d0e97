#include "settings/frontend/QtScheduler.h"

#include <QPointer>
#include <QTimer>

namespace pomi::settings {

engine::Subscription QtScheduler::after(std::chrono::milliseconds delay,
                                        std::function<void()> task) {
    auto* timer = new QTimer();
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, task = std::move(task)] {
        timer->deleteLater();
        task();
    });
    timer->start(delay);
    // deleteLater: the task itself may drop this subscription while its timer is firing.
    return engine::Subscription([pointer = QPointer<QTimer>(timer)] {
        if (pointer) {
            pointer->stop();
            pointer->deleteLater();
        }
    });
}

}  // namespace pomi::settings
