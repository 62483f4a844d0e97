#pragma once

#include <QAbstractButton>

#include "settings/widgets/FocusRing.h"
#include "settings/widgets/LineIcon.h"

namespace pomi::settings {

// One page's button in the navigation column: 36 px high, its icon then its label. The
// checked button has a mid-grey background and white text; the others grey text that
// lightens under the pointer. Buttons of one column are exclusive: the arrow keys move
// between them and select, Space selects.
class NavigationButton final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 36;

    NavigationButton(LineIconShape icon, const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LineIconShape m_icon;
    bool m_hovered = false;
    FocusRing m_focusRing;
};

}  // namespace pomi::settings
