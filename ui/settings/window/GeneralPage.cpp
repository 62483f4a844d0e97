/*
 * Builds two cards of toggle rows and passes each row's click on as a signal of the page. One
 * index ties together kBehaviourSwitches, m_behaviourSwitches and behaviourSwitchClicked, so a row
 * is known by its place in that table. The show methods go through setChecked, which emits no
 * clicked, so a state shown from outside does not come back as a user's change.
 */
#include "settings/window/GeneralPage.h"

#include "settings/page/BehaviourSwitches.h"
#include "settings/widgets/Card.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/ToggleRow.h"

namespace pomi::settings {

namespace {

// The card is made without a parent; the page owns it once addCard puts it in the layout.
Card* rowsCard() {
    auto* card = new Card;
    card->content().setContentsMargins(kit::kCardPadding, 4, kit::kCardPadding, 4);
    return card;
}

}  // namespace

GeneralPage::GeneralPage(QWidget* parent)
    : PageScroller(parent), m_launchOnStartup(new ToggleRow(QStringLiteral("Launch on startup"))) {
    setObjectName(QStringLiteral("generalPage"));
    Card* startCard = rowsCard();
    startCard->content().addWidget(m_launchOnStartup);
    connect(m_launchOnStartup, &ToggleRow::clicked, this, &GeneralPage::launchOnStartupClicked);
    addCard(startCard);

    Card* behaviourCard = rowsCard();
    for (std::size_t index = 0; index < kBehaviourSwitches.size(); ++index) {
        const std::string_view label = kBehaviourSwitches[index].label;
        auto* row =
            new ToggleRow(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        // The index is captured by value, so each row keeps its own number after the loop has
        // moved on.
        connect(row, &ToggleRow::clicked, this,
                [this, index](bool enabled) { emit behaviourSwitchClicked(index, enabled); });
        behaviourCard->content().addWidget(row);
        m_behaviourSwitches.push_back(row);
    }
    addCard(behaviourCard);
}

void GeneralPage::showLaunchOnStartup(bool enabled) {
    m_launchOnStartup->setChecked(enabled);
}

void GeneralPage::showBehaviourSwitch(std::size_t index, bool enabled) {
    // at() throws std::out_of_range for an index without a row.
    m_behaviourSwitches.at(index)->setChecked(enabled);
}

}  // namespace pomi::settings
