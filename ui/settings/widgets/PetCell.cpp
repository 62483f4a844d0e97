#include "settings/widgets/PetCell.h"

#include <QFontMetrics>
#include <QPainter>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

namespace {

constexpr int kHeight = 58;
constexpr int kPaddingX = 12;
constexpr int kNamePixels = 13;
constexpr int kStatusPixels = 11;

}  // namespace

PetCell::PetCell(Kind kind, const QString& name, const QString& status, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_name(name), m_status(status) {
    setAccessibleName(name);
    setAccessibleDescription(status);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PetCell::setName(const QString& name) {
    m_name = name;
    setAccessibleName(name);
    update();
}

QSize PetCell::sizeHint() const {
    return {160, kHeight};
}

void PetCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::placeholder) {
        painter.setOpacity(kPlaceholderOpacity);
    }
    QPen border(kit::controlBorder(), 1, m_kind == Kind::active ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(border);
    painter.setBrush(m_kind == Kind::active ? QColor(255, 255, 255, 8) : QColor(Qt::transparent));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kit::kControlRadius,
                            kit::kControlRadius);

    const QFont nameFont = kit::font(kNamePixels, true);
    const QFont statusFont = kit::font(kStatusPixels);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics statusMetrics(statusFont);
    const int textWidth = width() - 2 * kPaddingX;
    const int blockHeight = nameMetrics.height() + 2 + statusMetrics.height();
    const int top = (height() - blockHeight) / 2;

    painter.setFont(nameFont);
    painter.setPen(kit::white());
    painter.drawText(QRect(kPaddingX, top, textWidth, nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_name, Qt::ElideRight, textWidth));
    painter.setFont(statusFont);
    painter.setPen(kit::mutedText());
    painter.drawText(
        QRect(kPaddingX, top + nameMetrics.height() + 2, textWidth, statusMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter,
        statusMetrics.elidedText(m_status, Qt::ElideRight, textWidth));
}

}  // namespace pomi::settings
