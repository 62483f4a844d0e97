#pragma once

#include <QWidget>

#include "settings/page/SliderSteps.h"
#include "settings/widgets/FocusRing.h"

namespace pomi::settings {

// A line with the label on the left and the value ("0.60x") on the right, then a slider
// over the full width: a 6 px track, #52525b left of the thumb and #2c2e33 right of it,
// and a 14 px rounded square thumb drawn 15 % larger under the pointer.
//
// The row keeps its own copy of the value and shows it as it is, between steps or past
// either end (0.65 from the file shows "0.65x", 5 shows "5x" with the thumb at the end).
// Dragging, clicking the track and the keys (arrows, Page Up/Down, Home, End) move it one
// step at a time: every step the thumb passes sets the copy and emits moved() at once,
// without waiting for the release. setValue() replaces the copy without emitting.
class SliderRow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTrackHeight = 6;
    static constexpr int kThumbSize = 14;
    static constexpr double kHoverGrowth = 1.15;

    SliderRow(const QString& label, SliderSteps steps, double value, QWidget* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    const QString& label() const { return m_label; }
    // The value as drawn at the right of the label line ("0.65x").
    QString valueText() const;
    // Where the track is drawn, and the thumb's centre for the current value.
    QRectF trackRect() const;
    QPointF thumbCentre() const;
    bool thumbEnlarged() const { return m_thumbHovered || m_dragging; }

    QSize sizeHint() const override;

signals:
    void moved(double value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Walks the copy to step `target` one step at a time, emitting moved() for each.
    void stepTo(int target);
    // Page Up/Down and the arrows: `steps` steps up (positive) or down from the copy,
    // nothing where no step lies that way.
    void stepBy(int steps);
    int indexAtX(double x) const;
    bool overThumb(const QPointF& position) const;
    void setThumbHovered(bool hovered);

    QString m_label;
    SliderSteps m_steps;
    double m_value = 0;
    bool m_thumbHovered = false;
    bool m_dragging = false;
    FocusRing m_focusRing;
};

}  // namespace pomi::settings
