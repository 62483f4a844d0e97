#include "settings/window/PetPage.h"

#include <QHBoxLayout>
#include <QLabel>

#include "settings/page/SliderSteps.h"
#include "settings/widgets/Card.h"
#include "settings/widgets/ElidedLabel.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/PetCell.h"
#include "settings/widgets/PetPreview.h"
#include "settings/widgets/SliderRow.h"
#include "settings/widgets/SmallButton.h"
#include "settings/widgets/ToggleRow.h"
#include "settings/window/TextLabel.h"

namespace pomi::settings {

namespace {

constexpr int kCaptionPixels = 11;
constexpr int kNamePixels = 20;
constexpr int kTitlePixels = 13;
const QString kNoPet = QStringLiteral("No pet selected");
const QString kNoPetCell = QStringLiteral("Pomi");
const QString kNoPetAlternative = QStringLiteral("Pet");

}  // namespace

PetPage::PetPage(QWidget* parent) : PageScroller(parent) {
    setObjectName(QStringLiteral("petPage"));
    addCard(buildPetCard());
    addCard(buildPetsCard());
    addCard(buildControlsCard());
    showPet({}, {});
}

QWidget* PetPage::buildPetCard() {
    auto* card = new Card;
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    m_preview = new PetPreview;
    row->addWidget(m_preview);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addStretch(1);
    QLabel* caption =
        textLabel(QStringLiteral("Character"), kCaptionPixels, true, kit::mutedText());
    QFont captionFont = caption->font();
    captionFont.setCapitalization(QFont::AllUppercase);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    caption->setFont(captionFont);
    text->addWidget(caption);
    m_name = new ElidedLabel({}, kit::font(kNamePixels, true), kit::white());
    m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    text->addWidget(m_name);
    text->addStretch(1);
    row->addLayout(text, 1);

    m_reload = new SmallButton(QStringLiteral("Reload"));
    row->addWidget(m_reload, 0, Qt::AlignVCenter);
    connect(m_reload, &SmallButton::clicked, this, &PetPage::reloadClicked);
    card->content().addLayout(row);
    return card;
}

QWidget* PetPage::buildPetsCard() {
    auto* card = new Card;
    card->content().addWidget(textLabel(QStringLiteral("Pets"), kTitlePixels, true, kit::white()));
    card->content().addSpacing(10);
    auto* cells = new QHBoxLayout;
    cells->setSpacing(12);
    m_active = new PetCell(PetCell::Kind::active, kNoPetCell, QStringLiteral("Active"));
    m_placeholder = new PetCell(PetCell::Kind::placeholder, QStringLiteral("Another pet"),
                                QStringLiteral("Coming soon"));
    cells->addWidget(m_active, 1);
    cells->addWidget(m_placeholder, 1);
    card->content().addLayout(cells);
    return card;
}

QWidget* PetPage::buildControlsCard() {
    auto* card = new Card;
    card->content().setContentsMargins(kit::kCardPadding, 4, kit::kCardPadding,
                                       kit::kCardPadding - 4);
    m_petEnabled = new ToggleRow(QStringLiteral("Pet enabled"));
    connect(m_petEnabled, &ToggleRow::clicked, this, &PetPage::petEnabledClicked);
    card->content().addWidget(m_petEnabled);
    card->content().addSpacing(10);
    m_scale = new SliderRow(QStringLiteral("Scale"), kPetScaleSteps, kPetScaleSteps.minimum);
    connect(m_scale, &SliderRow::moved, this, &PetPage::scaleMoved);
    card->content().addWidget(m_scale);
    return card;
}

void PetPage::showPet(const QString& name, const QImage& preview) {
    m_name->setText(name.isEmpty() ? kNoPet : name);
    m_active->setName(name.isEmpty() ? kNoPetCell : name);
    m_preview->setPicture(preview, name.isEmpty() ? kNoPetAlternative : name);
}

void PetPage::showPetEnabled(bool enabled) {
    m_petEnabled->setChecked(enabled);
}

void PetPage::showScale(double scale) {
    m_scale->setValue(scale);
}

}  // namespace pomi::settings
