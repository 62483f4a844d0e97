#include "overlay/PetContextMenuWidget.h"

#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace pomi::overlay {

namespace {

const QColor kBackground(0x1a, 0x1b, 0x1e);
const QColor kBorder(0x37, 0x3a, 0x40);
const QColor kText(0xc1, 0xc2, 0xc5);
const QColor kHoverBackground(0x2c, 0x2e, 0x33);
const QColor kShadow(0, 0, 0, 128);
constexpr double kCornerRadius = 6;
constexpr int kBorderWidth = 1;
constexpr int kVerticalPadding = 2;
constexpr int kItemHeight = static_cast<int>(engine::PetContextMenu::kItemHeight);
constexpr int kItemSidePadding = 14;
constexpr int kMinimumWidth = 120;
constexpr int kFontPixelSize = 12;
constexpr int kFadeMs = 100;
constexpr int kShadowBlur = 12;
constexpr int kShadowDropY = 4;

// The stack the menu asks for; the system draws with the first it has, else its own sans.
QFont menuFont() {
    QFont font;
    font.setFamilies({"-apple-system", "BlinkMacSystemFont", "Segoe UI", "Roboto", "sans-serif"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace

PetContextMenuWidget::PetContextMenuWidget(engine::PageEvents& events, QWidget* canvas)
    : QWidget(canvas), m_menu(events), m_font(menuFont()) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(kShadowBlur);
    shadow->setOffset(0, kShadowDropY);
    shadow->setColor(kShadow);
    setGraphicsEffect(shadow);

    const QFontMetricsF metrics(m_font);
    double widest = 0;
    std::vector<engine::PetMenuItem> every(engine::PetContextMenu::kItems.begin(),
                                           engine::PetContextMenu::kItems.end());
    every.push_back(engine::PetContextMenu::kSendAway);
    for (const engine::PetMenuItem& item : every) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                      item.label.data(), static_cast<int>(item.label.size()))));
    }
    m_width = std::max(kMinimumWidth,
                       static_cast<int>(std::ceil(widest)) + 2 * (kItemSidePadding + kBorderWidth));
    fitItems();

    m_fade.setDuration(kFadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        for (std::size_t i = 0; i < m_highlight.size(); ++i) {
            const double target = static_cast<int>(i) == m_hovered ? 1 : 0;
            m_highlight[i] = m_fadeFrom[i] + (target - m_fadeFrom[i]) * t;
        }
        update();
    });

    m_menu.setChangeHandler([this] { follow(); });
    hide();
}

PetContextMenuWidget::~PetContextMenuWidget() {
    // The handler captures this widget, so it is taken off before the members it uses are
    // destroyed.
    m_menu.setChangeHandler(nullptr);
}

void PetContextMenuWidget::follow() {
    if (!m_menu.visible()) {
        releaseKeyboard();
        hide();
        return;
    }
    m_fade.stop();
    m_highlight.fill(0);
    m_hovered = -1;
    m_pressed = -1;
    fitItems();
    move(static_cast<int>(std::lround(m_menu.x())), static_cast<int>(std::lround(m_menu.y())));
    raise();
    show();
    // The overlay never takes the keyboard focus; a grab lets Escape reach the open menu.
    grabKeyboard();
    // The press that opened the menu is still being handled: watch from the next turn on.
    QTimer::singleShot(0, this, [this] { m_menu.startOutsideClickWatch(); });
}

void PetContextMenuWidget::fitItems() {
    const int count = static_cast<int>(
        m_menu.items().empty() ? engine::PetContextMenu::kItems.size() : m_menu.items().size());
    setFixedSize(m_width, count * kItemHeight + 2 * (kVerticalPadding + kBorderWidth));
}

QRectF PetContextMenuWidget::itemRect(int item) const {
    // The first row starts at 3, below the border and the padding, and each further row one item
    // height lower. Rows span the full width between the side borders.
    return QRectF(kBorderWidth, kBorderWidth + kVerticalPadding + item * kItemHeight,
                  width() - 2 * kBorderWidth, kItemHeight);
}

int PetContextMenuWidget::itemAt(QPointF position) const {
    for (int i = 0; i < static_cast<int>(m_menu.items().size()); ++i) {
        if (itemRect(i).contains(position))
            return i;
    }
    return -1;
}

void PetContextMenuWidget::setHovered(int item) {
    // Every mouse move comes through here; restarting within the same row would keep the fade from
    // ever finishing.
    if (item == m_hovered)
        return;
    m_hovered = item;
    // Saves the current highlights before the restart, so a fade cut short goes on from what is on
    // screen without a jump. The stop is needed because starting a running animation does nothing.
    m_fadeFrom = m_highlight;
    m_fade.stop();
    m_fade.start();
}

void PetContextMenuWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, kBackground);

    painter.save();
    painter.setClipPath(outline);
    painter.setFont(m_font);
    for (int i = 0; i < static_cast<int>(m_menu.items().size()); ++i) {
        const QRectF row = itemRect(i);
        if (m_highlight[static_cast<std::size_t>(i)] > 0) {
            QColor hover = kHoverBackground;
            hover.setAlphaF(static_cast<float>(m_highlight[static_cast<std::size_t>(i)]));
            painter.fillRect(row, hover);
        }
        const std::string_view label = m_menu.items()[static_cast<std::size_t>(i)].label;
        painter.setPen(kText);
        painter.drawText(row.adjusted(kItemSidePadding, 0, -kItemSidePadding, 0),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(label.data(), static_cast<int>(label.size())));
    }
    painter.restore();

    painter.setPen(QPen(kBorder, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void PetContextMenuWidget::mouseMoveEvent(QMouseEvent* event) {
    setHovered(itemAt(event->position()));
}

void PetContextMenuWidget::leaveEvent(QEvent*) {
    setHovered(-1);
}

void PetContextMenuWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        m_menu.onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PetContextMenuWidget::mousePressEvent(QMouseEvent* event) {
    // Presses beside the menu come here only while it holds the pointer (see the view).
    if (event->button() == Qt::LeftButton && !rect().contains(event->position().toPoint())) {
        // Forgets any earlier press, so a release over an item afterwards chooses nothing.
        m_pressed = -1;
        m_menu.onOutsideClick();
        return;
    }
    // A press with another button also clears the remembered item.
    m_pressed = event->button() == Qt::LeftButton ? itemAt(event->position()) : -1;
}

// A click: pressed and released on the same item with the primary button.
void PetContextMenuWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int item = event->button() == Qt::LeftButton ? itemAt(event->position()) : -1;
    const int pressed = std::exchange(m_pressed, -1);
    if (item < 0 || item != pressed)
        return;
    m_menu.choose(m_menu.items()[static_cast<std::size_t>(item)].action);
}

}  // namespace pomi::overlay
