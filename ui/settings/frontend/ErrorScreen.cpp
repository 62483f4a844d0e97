/*
 * Builds a centred column of heading, text and button, and paints a translucent black sheet behind
 * it. The button has no action here: its owner connects to it through retryButton().
 */
#include "settings/frontend/ErrorScreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace pomi::settings {

ErrorScreen::ErrorScreen(QWidget* parent)
    : QWidget(parent), m_retry(new QPushButton(QStringLiteral("Retry"), this)) {
    setObjectName(QStringLiteral("ErrorScreen"));
    auto* heading = new QLabel(QStringLiteral("Something went wrong"), this);
    heading->setObjectName(QStringLiteral("ErrorHeading"));
    heading->setStyleSheet(QStringLiteral("color: white; font-size: 24px; font-weight: bold;"));
    auto* paragraph =
        new QLabel(QStringLiteral("A UI error occurred. You can retry to reload the app."), this);
    paragraph->setObjectName(QStringLiteral("ErrorText"));
    paragraph->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
    paragraph->setWordWrap(true);
    m_retry->setObjectName(QStringLiteral("RetryButton"));
    m_retry->setCursor(Qt::PointingHandCursor);
    m_retry->setStyleSheet(QStringLiteral(
        "QPushButton { padding: 12px 20px; border-radius: 6px; font-size: 16px; color: #141415;"
        " background: white; border: none; }"
        "QPushButton:hover { background: #e6e6e6; }"));

    auto* layout = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height equally, which keeps the group in
    // the vertical middle.
    layout->addStretch();
    // The label's own alignment centres its lines of text, while the layout's alignment centres
    // the label within the window.
    for (QLabel* label : {heading, paragraph}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    layout->addSpacing(16);
    layout->addWidget(m_retry, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void ErrorScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Alpha 204 of 255 gives 0.8, so a fifth of what lies behind still shows through.
    painter.fillRect(rect(), QColor(0, 0, 0, 204));
}

}  // namespace pomi::settings
