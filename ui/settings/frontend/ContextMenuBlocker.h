#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace pomi::settings {

// No built-in context menu anywhere in one window: right clicks there open nothing (the
// pet's own menu is driven by the pointer handling, not by context-menu events).
class ContextMenuBlocker final : public QObject {
public:
    explicit ContextMenuBlocker(QWidget& window);
    ~ContextMenuBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject& object);
    void forget(QObject& object);

    QPointer<QWidget> m_window;
};

}  // namespace pomi::settings
