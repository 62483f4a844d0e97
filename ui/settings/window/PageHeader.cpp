#include "settings/window/PageHeader.h"

#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kTitlePixels = 14;
constexpr int kTextLine = 20;

}  // namespace

PageHeader::PageHeader(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setFont(kit::font(kTitlePixels, true));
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
    painter.drawText(QRect(0, 0, width(), kTextLine), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    painter.setPen(kit::hairline());
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace pomi::settings
