#pragma once

#include <QScrollArea>
#include <QVBoxLayout>

namespace pomi::settings {

// One page's cards, 12 px apart, in an area that scrolls vertically with its scroll bar
// hidden (the wheel, and keyboard focus moving to a control out of view, still scroll it).
class PageScroller : public QScrollArea {
    Q_OBJECT

public:
    explicit PageScroller(QWidget* parent = nullptr);

    // Adds a card below the others.
    void addCard(QWidget* card);

private:
    QVBoxLayout* m_cards;
};

}  // namespace pomi::settings
