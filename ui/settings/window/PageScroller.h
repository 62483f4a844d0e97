#pragma once

#include <QScrollArea>
#include <QVBoxLayout>

namespace pomi::settings {

// One page's cards, 12 px apart, in an area that scrolls vertically, with its scroll bar
// in view when the cards are taller than the area. It opens at its top each time it shows.
class PageScroller : public QScrollArea {
    Q_OBJECT

public:
    explicit PageScroller(QWidget* parent = nullptr);

    // Adds a card below the others.
    void addCard(QWidget* card);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_cards;
};

}  // namespace pomi::settings
