/*
 * Puts the program's name and a version line in one card, and rewrites only the version line when
 * the text becomes known. The version label is made before the card and stays empty until
 * showVersion is called.
 */
#include "settings/window/AboutPage.h"

#include <QLabel>

#include "settings/widgets/Card.h"
#include "settings/widgets/KitStyle.h"
#include "settings/window/TextLabel.h"

namespace pomi::settings {

namespace {

constexpr int kAppNamePixels = 28;
constexpr int kVersionPixels = 13;

}  // namespace

AboutPage::AboutPage(QWidget* parent)
    : PageScroller(parent), m_version(textLabel({}, kVersionPixels, false, kit::mutedText())) {
    setObjectName(QStringLiteral("aboutPage"));
    auto* card = new Card;
    card->content().setSpacing(4);
    card->content().addWidget(
        textLabel(QStringLiteral("Pomi"), kAppNamePixels, true, kit::white()));
    // The card's layout takes the label in; m_version only points at it.
    card->content().addWidget(m_version);
    addCard(card);
}

void AboutPage::showVersion(const QString& version) {
    m_version->setText(QStringLiteral("Version ") + version);
}

QString AboutPage::versionText() const {
    return m_version->text();
}

}  // namespace pomi::settings
