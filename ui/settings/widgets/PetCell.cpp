#include "settings/widgets/PetCell.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "settings/widgets/KitStyle.h"
#include "settings/widgets/SmallButton.h"

namespace pomi::settings {

namespace {

constexpr int kCellHeight = 58;
constexpr int kCellPaddingX = 10;
constexpr int kPictureEdge = 40;
constexpr int kCellNamePixels = 13;
constexpr int kStatusPixels = 11;
constexpr int kAddBesideGap = 8;
constexpr int kWrappedMargin = 8;  // above and below a wrapped status
constexpr int kStatusFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

PetCell::PetCell(Kind kind, const QString& name, const QString& status, const QImage& picture,
                 QWidget* parent)
    : QWidget(parent), m_kind(kind), m_name(name), m_status(status), m_picture(picture) {
    setAccessibleName(name);
    setAccessibleDescription(status);
    if (wrapsStatus()) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setMinimumHeight(kCellHeight);
    } else {
        setFixedHeight(kCellHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    if (choosable()) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    if (kind == Kind::unavailable) {
        setToolTip(status);
    }
}

void PetCell::setPicture(const QImage& picture) {
    m_picture = picture;
    resizeEvent(nullptr);
    update();
}

void PetCell::whenPictureWanted(std::function<void()> wanted) {
    m_pictureWanted = std::move(wanted);
}

QSize PetCell::sizeHint() const {
    return {160, wrapsStatus() ? heightForWidth(160) : kCellHeight};
}

bool PetCell::hasHeightForWidth() const {
    return wrapsStatus();
}

int PetCell::textLeft() const {
    // A pet's picture may come later: its place is kept, so the name does not move.
    const bool pictureBox = m_kind != Kind::unavailable || !m_picture.isNull();
    return pictureBox ? kCellPaddingX + kPictureEdge + 9 : kCellPaddingX;
}

int PetCell::textWidth(int cellWidth) const {
    const int buttonRoom = m_addBeside != nullptr ? m_addBeside->width() + kAddBesideGap : 0;
    return std::max(1, cellWidth - textLeft() - kCellPaddingX - buttonRoom);
}

QString PetCell::wrappableStatus() const {
    QString text = m_status;
    text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    return text;
}

int PetCell::heightForWidth(int width) const {
    if (!wrapsStatus())
        return kCellHeight;
    const QFontMetrics name(kit::font(kCellNamePixels, true));
    const QFontMetrics status(kit::font(kStatusPixels));
    const int statusHeight =
        status.boundingRect(QRect(0, 0, textWidth(width), 1 << 20), kStatusFlags, wrappableStatus())
            .height();
    return std::max(kCellHeight,
                    kWrappedMargin + name.height() + 2 + statusHeight + kWrappedMargin);
}

void PetCell::offerAddBeside(bool enabled, const QString& toolTip) {
    if (m_addBeside == nullptr) {
        m_addBeside = new SmallButton(QStringLiteral("+"), this);
        m_addBeside->setAccessibleName(QStringLiteral("Add ") + m_name + QStringLiteral(" beside"));
        connect(m_addBeside, &SmallButton::clicked, this, &PetCell::addBesideClicked);
    }
    m_addBeside->setEnabled(enabled);
    m_addBeside->setToolTip(toolTip);
    m_addBeside->show();
    resizeEvent(nullptr);
    update();
}

void PetCell::resizeEvent(QResizeEvent*) {
    if (m_addBeside == nullptr)
        return;
    const QSize size = m_addBeside->sizeHint();
    m_addBeside->setGeometry(width() - kCellPaddingX - size.width(), (height() - size.height()) / 2,
                             size.width(), size.height());
}

void PetCell::mouseReleaseEvent(QMouseEvent* event) {
    // The choice is made on release inside the cell, so dragging off before letting go cancels it.
    if (choosable() && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        emit chosen();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PetCell::keyPressEvent(QKeyEvent* event) {
    if (choosable() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                        event->key() == Qt::Key_Enter)) {
        m_focusRing.keyboardUsed();
        emit chosen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PetCell::focusInEvent(QFocusEvent* event) {
    m_focusRing.focusIn(*event);
    update();
    QWidget::focusInEvent(event);
}

void PetCell::focusOutEvent(QFocusEvent* event) {
    m_focusRing.focusOut();
    update();
    QWidget::focusOutEvent(event);
}

void PetCell::paintEvent(QPaintEvent*) {
    if (m_picture.isNull() && m_pictureWanted) {
        std::exchange(m_pictureWanted, {})();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_kind == Kind::unavailable) {
        painter.setOpacity(kUnavailableOpacity);
    }
    const bool solid = m_kind == Kind::active;
    const bool focused = hasFocus() && m_focusRing.visible();
    QPen border(focused ? kit::white() : kit::controlBorder(), focused ? 1.5 : 1,
                solid || m_kind == Kind::choice ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(border);
    painter.setBrush(solid ? QColor(255, 255, 255, 14) : QColor(Qt::transparent));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kit::kControlRadius,
                            kit::kControlRadius);

    const int textLeft = this->textLeft();
    const QRect pictureBox(kCellPaddingX, (height() - kPictureEdge) / 2, kPictureEdge,
                           kPictureEdge);
    if (!m_picture.isNull()) {
        const QSize fitted = m_picture.size().scaled(pictureBox.size(), Qt::KeepAspectRatio);
        const QRect target(pictureBox.center().x() - fitted.width() / 2 + 1,
                           pictureBox.center().y() - fitted.height() / 2 + 1, fitted.width(),
                           fitted.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_picture);
    } else if (m_kind == Kind::addPet) {
        // A plus in a circle where a pet's picture would be.
        painter.setPen(QPen(kit::mutedText(), 1.5));
        painter.setBrush(Qt::NoBrush);
        const QRectF circle = QRectF(pictureBox).adjusted(8, 8, -8, -8);
        painter.drawEllipse(circle);
        const QPointF c = circle.center();
        painter.drawLine(c + QPointF(-6, 0), c + QPointF(6, 0));
        painter.drawLine(c + QPointF(0, -6), c + QPointF(0, 6));
    }

    const QFont nameFont = kit::font(kCellNamePixels, true);
    const QFont statusFont = kit::font(kStatusPixels);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics statusMetrics(statusFont);
    const int textWidth = this->textWidth(width());
    const bool hasStatus = !m_status.isEmpty();
    const QRect wrapped = wrapsStatus()
                              ? statusMetrics.boundingRect(QRect(0, 0, textWidth, 1 << 20),
                                                           kStatusFlags, wrappableStatus())
                              : QRect(0, 0, textWidth, statusMetrics.height());
    const int blockHeight = nameMetrics.height() + (hasStatus ? 2 + wrapped.height() : 0);
    const int top = (height() - blockHeight) / 2;

    painter.setFont(nameFont);
    painter.setPen(kit::white());
    painter.drawText(QRect(textLeft, top, textWidth, nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(m_name, Qt::ElideRight, textWidth));
    if (hasStatus) {
        painter.setFont(statusFont);
        painter.setPen(kit::mutedText());
        const QRect statusBox(textLeft, top + nameMetrics.height() + 2, textWidth,
                              wrapped.height());
        if (wrapsStatus()) {
            painter.drawText(statusBox, kStatusFlags, wrappableStatus());
        } else {
            painter.drawText(statusBox, Qt::AlignLeft | Qt::AlignVCenter,
                             statusMetrics.elidedText(m_status, Qt::ElideRight, textWidth));
        }
    }
}

}  // namespace pomi::settings
