#pragma once

#include <QFocusEvent>

namespace pomi::settings {

// Whether a control shows its focus ring: only when focus came from the keyboard, as
// desktop settings windows do, so a mouse click leaves no ring behind.
class FocusRing {
public:
    void focusIn(const QFocusEvent& event) {
        const Qt::FocusReason reason = event.reason();
        m_visible = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    }
    void focusOut() { m_visible = false; }
    // A key worked the control (after a click gave it focus): the keyboard is in use now.
    void keyboardUsed() { m_visible = true; }
    bool visible() const { return m_visible; }

private:
    bool m_visible = false;
};

}  // namespace pomi::settings
