#include "settings/window/PageScroller.h"

#include <QScrollBar>

#include "settings/widgets/KitStyle.h"
#include "settings/widgets/SlimScrollBar.h"

namespace pomi::settings {

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The cards' controls take the focus; the area itself is no stop for Tab.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeSlim(*verticalScrollBar());
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);

    auto* content = new QWidget;
    m_cards = new QVBoxLayout(content);
    m_cards->setContentsMargins(0, 0, 0, 0);
    m_cards->setSpacing(kit::kCardSpacing);
    m_cards->addStretch(1);
    setWidget(content);
    // setWidget fills the content with the toolkit's grey; the page's own colour shows.
    content->setAutoFillBackground(false);
}

// A page opens at its top, however far it was scrolled when the window was hidden or
// another page was chosen.
void PageScroller::showEvent(QShowEvent* event) {
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    QScrollArea::showEvent(event);
}

void PageScroller::addCard(QWidget* card) {
    m_cards->insertWidget(m_cards->count() - 1, card);
}

}  // namespace pomi::settings
