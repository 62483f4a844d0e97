/*
 * Declares a self-painted push button that builds on QAbstractButton for text and clicks and keeps
 * only hover and focus-ring state itself.
 */
#pragma once

#include <QAbstractButton>

#include "settings/widgets/FocusRing.h"

namespace pomi::settings {

// A small bordered button with a short text, such as "Reload".
class SmallButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit SmallButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Set on enter and cleared on leave, each with a repaint.
    bool m_hovered = false;
    FocusRing m_focusRing;
};

}  // namespace pomi::settings
