#pragma once

#include <QAbstractButton>

#include "settings/widgets/FocusRing.h"

namespace pomi::settings {

// A row 36 px high with a faint line beneath: the label on the left, a switch on the
// right (36 x 20 track, 16 px white knob; on: lighter track, knob right). Clicking the row
// or pressing Space toggles it and emits clicked(checked) with the new state; setChecked
// from outside shows a state without emitting clicked.
class ToggleRow final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kHeight = 36;
    static constexpr QSize kTrackSize{36, 20};
    static constexpr int kKnobSize = 16;

    explicit ToggleRow(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the switch's track is drawn.
    QRect trackRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    FocusRing m_focusRing;
};

}  // namespace pomi::settings
