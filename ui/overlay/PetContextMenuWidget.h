#pragma once

#include <QFont>
#include <QVariantAnimation>
#include <QWidget>
#include <array>

#include "engine/input/PageEvents.h"
#include "engine/input/PetContextMenu.h"

namespace pomi::overlay {

// The pet's menu, drawn inside the overlay window above the canvas: a small dark menu
// with rounded corners and a shadow. It shows what its model says and hands it the
// user's choice.
class PetContextMenuWidget final : public QWidget {
public:
    PetContextMenuWidget(engine::PageEvents& events, QWidget* canvas);
    ~PetContextMenuWidget() override;

    engine::PetContextMenu& menu() { return m_menu; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();
    void fitItems();
    int itemAt(QPointF position) const;
    void setHovered(int item);
    QRectF itemRect(int item) const;

    engine::PetContextMenu m_menu;
    QFont m_font;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_width = 0;
    std::array<double, engine::PetContextMenu::kMostItems> m_highlight{};  // 0 to 1, per item
    std::array<double, engine::PetContextMenu::kMostItems> m_fadeFrom{};
    QVariantAnimation m_fade;
};

}  // namespace pomi::overlay
