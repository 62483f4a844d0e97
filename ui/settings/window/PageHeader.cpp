/*
 * Paints the title and the line under it directly, without child widgets. setTitle stores the
 * text, schedules a repaint and sets the accessible name, because painted text alone is not
 * visible to a screen reader.
 */
#include "settings/window/PageHeader.h"

#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kHeaderTitlePixels = 14;
constexpr int kHeaderTextLine = 20;

}  // namespace

PageHeader::PageHeader(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setFont(kit::font(kHeaderTitlePixels, true));
}

void PageHeader::setTitle(const QString& title) {
    m_title = title;
    setAccessibleName(title);
    update();
}

void PageHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kit::white());
    painter.setFont(font());
    painter.drawText(QRect(0, 0, width(), kHeaderTextLine), Qt::AlignLeft | Qt::AlignVCenter,
                     m_title);
    painter.setPen(kit::hairline());
    // With the height fixed at 33 this is y = 32, the last pixel row.
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace pomi::settings
