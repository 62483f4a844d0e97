#pragma once

#include <QObject>
#include <QWidget>

namespace pomi::settings {

// Keeps a child widget as large as its parent, without a layout on the parent (a window
// outlives the pages drawn into it).
class FillParent final : public QObject {
public:
    explicit FillParent(QWidget& child);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_child;
};

}  // namespace pomi::settings
