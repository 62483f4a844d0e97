/*
 * Shows one picture centred in a fixed rounded square. setPicture() stores the image and asks for
 * a repaint, and paintEvent() draws it where pictureRect() says, so the reported and the painted
 * place agree.
 */
#include "settings/widgets/PetPreview.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "settings/widgets/KitStyle.h"

namespace pomi::settings {

PetPreview::PetPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAccessibleName(QStringLiteral("Pet"));
}

void PetPreview::setPicture(const QImage& picture, const QString& alternativeText) {
    m_picture = picture;
    setAccessibleName(alternativeText);
    update();
}

QRect PetPreview::pictureRect() const {
    if (m_picture.isNull() || m_picture.width() <= 0 || m_picture.height() <= 0) {
        return {};
    }
    const double room = kSize * kPictureShare;
    // The tighter side sets the scale. The room is 72 px, so 144 x 72 gives 0.5 and a 72 x 36
    // picture at (4, 22); small pictures are enlarged.
    const double scale = std::min(room / m_picture.width(), room / m_picture.height());
    // Rounding down keeps the picture within the room, and the minimum of 1 keeps a very thin one
    // from vanishing.
    const int width = std::max(1, static_cast<int>(std::floor(m_picture.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::floor(m_picture.height() * scale)));
    return {(kSize - width) / 2, (kSize - height) / 2, width, height};
}

void PetPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kit::cardBorder(), 1));
    painter.setBrush(QColor(255, 255, 255, 8));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kit::kCardRadius,
                            kit::kCardRadius);
    if (!m_picture.isNull()) {
        // Hard pixel edges: pixel art must not be blurred.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(pictureRect(), m_picture);
    }
}

}  // namespace pomi::settings
