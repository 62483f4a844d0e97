/*
 * Places a single toggle in a card and passes its clicks on as launchOnStartupClicked. The state
 * comes back in through showLaunchOnStartup, which does not emit that signal, so showing the
 * setting cannot loop back into changing it.
 */
#include "settings/window/GeneralPage.h"

#include "settings/widgets/Card.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/ToggleRow.h"

namespace pomi::settings {

GeneralPage::GeneralPage(QWidget* parent)
    : PageScroller(parent), m_launchOnStartup(new ToggleRow(QStringLiteral("Launch on startup"))) {
    setObjectName(QStringLiteral("generalPage"));
    auto* card = new Card;
    card->content().setContentsMargins(kit::kCardPadding, 4, kit::kCardPadding, 4);
    card->content().addWidget(m_launchOnStartup);
    connect(m_launchOnStartup, &ToggleRow::clicked, this, &GeneralPage::launchOnStartupClicked);
    addCard(card);
}

void GeneralPage::showLaunchOnStartup(bool enabled) {
    m_launchOnStartup->setChecked(enabled);
}

}  // namespace pomi::settings
