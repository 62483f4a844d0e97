#include "settings/window/PetPage.h"

#include <QElapsedTimer>
#include <utility>

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "settings/page/PetCells.h"
#include "settings/page/SliderSteps.h"
#include "settings/widgets/Card.h"
#include "settings/widgets/ElidedLabel.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/PetCell.h"
#include "settings/widgets/PetPreview.h"
#include "settings/widgets/SliderRow.h"
#include "settings/widgets/SlimScrollBar.h"
#include "settings/widgets/SmallButton.h"
#include "settings/widgets/ToggleRow.h"
#include "settings/window/AddPetMenu.h"
#include "settings/window/PackDrop.h"
#include "settings/window/TextLabel.h"

namespace pomi::settings {

namespace {

constexpr int kCaptionPixels = 11;
constexpr int kPetNamePixels = 20;
constexpr int kPetTitlePixels = 13;
const QString kNoPet = QStringLiteral("No pet selected");
constexpr int kCellColumns = 2;
constexpr int kCellSpacing = 12;
constexpr int kVisibleCellRows = 2;
const QString kNoPetAlternative = QStringLiteral("Pet");

}  // namespace

PetPage::PetPage(QWidget* parent) : PageScroller(parent) {
    setObjectName(QStringLiteral("petPage"));
    // The controls come before the pets, so that however many pets there are, "Pet
    // enabled" and "Scale" are in view when the window opens.
    addCard(buildPetCard());
    addCard(buildControlsCard());
    addCard(buildPetsCard());
    setTabOrder(m_reload, m_petEnabled);
    setTabOrder(m_petEnabled, m_scale);
    showPet({}, {});
    connect(this, &PetPage::addPetClicked, this, [this] {
        auto* menu = new AddPetMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        connect(menu, &AddPetMenu::packChosen, this, &PetPage::packChosen);
        connect(menu, &AddPetMenu::openFolderChosen, this, &PetPage::openPetsFolderChosen);
        menu->popup(QCursor::pos());
    });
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
    // Starting from the label's own font keeps its size and weight. AllUppercase changes only how
    // the text is drawn; the label's text stays "Character".
    QFont captionFont = caption->font();
    captionFont.setCapitalization(QFont::AllUppercase);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    caption->setFont(captionFont);
    text->addWidget(caption);
    m_name = new ElidedLabel({}, kit::font(kPetNamePixels, true), kit::white());
    // Ignored lets a long name take just the room left between the preview and the button instead
    // of widening the card.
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
    m_petsCard = card;
    connect(new PackDrop(*card), &PackDrop::dropped, this, &PetPage::packChosen);
    card->content().addWidget(
        textLabel(QStringLiteral("Pets"), kPetTitlePixels, true, kit::white()));
    card->content().addSpacing(10);
    // Past two rows the cells scroll inside the card, with their scroll bar in view; the
    // wheel over them scrolls them, and the page once they are at their end.
    auto* scroller = new QScrollArea;
    m_cellScroller = scroller;
    scroller->setObjectName(QStringLiteral("petCells"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    makeSlim(*scroller->verticalScrollBar());
    scroller->setWidgetResizable(true);
    scroller->viewport()->setAutoFillBackground(false);
    newCellArea();
    card->content().addWidget(scroller);

    m_folderNotice = textLabel({}, kCaptionPixels + 1, false, kit::text());
    m_folderNotice->setWordWrap(true);
    m_folderNotice->setContentsMargins(0, 8, 0, 0);
    m_folderNotice->hide();
    card->content().addWidget(m_folderNotice);
    // A line that can be selected and copied whole, however long the path.
    m_folderPath = new QLineEdit;
    m_folderPath->setObjectName(QStringLiteral("petsFolderPath"));
    m_folderPath->setReadOnly(true);
    m_folderPath->setFont(kit::font(kCaptionPixels + 1));
    m_folderPath->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; border: 1px solid %2; "
                       "border-radius: %3px; padding: 4px 6px; selection-background-color: %4; }")
            .arg(kit::white().name(), kit::controlBorder().name(QColor::HexArgb))
            .arg(kit::kControlRadius)
            .arg(kit::switchOn().name()));
    m_folderPath->hide();
    card->content().addWidget(m_folderPath);
    card->content().addSpacing(8);
    m_petsOnDesktop = textLabel({}, kCaptionPixels, false, kit::mutedText());
    m_petsOnDesktop->setObjectName(QStringLiteral("petsOnDesktop"));
    m_petsOnDesktop->setWordWrap(true);
    card->content().addWidget(m_petsOnDesktop);
    return card;
}

void PetPage::showFolderNotOpened(const QString& folder) {
    m_folderNotice->setText(folder.isEmpty() ? QString(kFolderNotFound)
                                             : QString(kFolderNotOpened));
    m_folderNotice->show();
    m_folderPath->setText(folder);
    m_folderPath->setCursorPosition(0);
    m_folderPath->setVisible(!folder.isEmpty());
    // Once the card has grown to hold them: the layout takes them in later.
    QTimer::singleShot(0, this, [this] {
        ensureWidgetVisible(m_folderPath->isVisible() ? static_cast<QWidget*>(m_folderPath)
                                                      : m_folderNotice);
    });
}

void PetPage::newCellArea() {
    m_cellArea = new QWidget;
    auto* grid = new QGridLayout(m_cellArea);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(kCellSpacing);
    for (int column = 0; column < kCellColumns; ++column) {
        grid->setColumnStretch(column, 1);
    }
    m_cellScroller->setWidget(m_cellArea);
    // setWidget fills the cells' area with the toolkit's colour; the card's own shows.
    m_cellArea->setAutoFillBackground(false);
}

void PetPage::showPetCells(const std::vector<PetCellView>& cells) {
    // Later, not now: the cell that was just chosen is still inside its own event. The
    // old cells go with their area, whole: taking thousands out of a grid one by one
    // costs the square of their number.
    m_focusedCellName.clear();
    for (PetCell* cell : m_cells) {
        if (cell->hasFocus()) {
            m_focusedCellName = cell->name();
        }
    }
    m_cells.clear();
    m_madeCells.clear();
    m_cellScroller->takeWidget()->deleteLater();
    newCellArea();
    m_pendingCells.assign(cells.begin(), cells.end());
    ++m_cellsGeneration;
    makePendingCells(true);
}

PetCell* PetPage::makeCell(const PetCellView& view) {
    auto* cell = new PetCell(view.kind, view.name, view.status, view.picture, m_cellArea);
    if (view.wantsPicture && view.picture.isNull()) {
        cell->whenPictureWanted([cell, wants = view.wantsPicture] { wants(*cell); });
    }
    if (!view.toolTip.isEmpty()) {
        cell->setToolTip(view.toolTip);
    }
    if (view.kind == PetCell::Kind::choice) {
        connect(cell, &PetCell::chosen, this, [this, name = view.name] { emit petChosen(name); });
    } else if (view.kind == PetCell::Kind::addPet) {
        connect(cell, &PetCell::chosen, this, &PetPage::addPetClicked);
    }
    if (view.addBeside != PetCellView::AddBeside::none) {
        cell->offerAddBeside(view.addBeside == PetCellView::AddBeside::offered, view.addBesideTip);
        connect(cell, &PetCell::addBesideClicked, this,
                [this, name = view.name] { emit petAddedBeside(name); });
    }
    return cell;
}

// Thousands of pets would hold the UI thread for seconds: the first rows are made and
// shown at once, the rest a slice at a time in later turns of the event loop, and laid
// out together once all are made (a grid lays out all its cells at every change).
void PetPage::makePendingCells(bool first) {
    QElapsedTimer slice;
    slice.start();
    if (first) {
        while (!m_pendingCells.empty() && m_madeCells.size() < kFirstCells) {
            m_madeCells.push_back(makeCell(m_pendingCells.front()));
            m_pendingCells.pop_front();
        }
        placeMadeCells();
    }
    while (!m_pendingCells.empty() && slice.elapsed() < kCellSliceMs) {
        m_madeCells.push_back(makeCell(m_pendingCells.front()));
        m_pendingCells.pop_front();
    }
    if (!m_pendingCells.empty()) {
        QTimer::singleShot(0, this, [this, generation = m_cellsGeneration] {
            if (generation == m_cellsGeneration) {
                makePendingCells(false);
            }
        });
        return;
    }
    placeMadeCells();
}

void PetPage::placeMadeCells() {
    auto* grid = static_cast<QGridLayout*>(m_cellArea->layout());
    // Each cell shown in a shown area lays the whole grid out again: with the area hidden
    // meanwhile, thousands of cells cost one layout.
    const bool many = m_madeCells.size() > kFirstCells;
    const bool areaShown = m_cellArea->isVisible();
    if (many && areaShown) {
        m_cellArea->hide();
    }
    QWidget* previous = m_cells.empty() ? static_cast<QWidget*>(m_scale) : m_cells.back();
    if (!m_cells.empty() && m_cells.back()->addBesideButton() != nullptr) {
        previous = m_cells.back()->addBesideButton();
    }
    for (PetCell* cell : std::exchange(m_madeCells, {})) {
        const int index = static_cast<int>(m_cells.size());
        grid->addWidget(cell, index / kCellColumns, index % kCellColumns);
        m_cells.push_back(cell);
        if (!m_focusedCellName.isEmpty() && cell->name() == m_focusedCellName) {
            cell->setFocus(Qt::OtherFocusReason);
        }
        // Keyboard order follows the page: "Reload", "Pet enabled", "Scale", then the
        // cells, each before its "+".
        if (cell->focusPolicy() != Qt::NoFocus) {
            setTabOrder(previous, cell);
            previous = cell;
        }
        if (QWidget* plus = cell->addBesideButton()) {
            setTabOrder(previous, plus);
            previous = plus;
        }
    }
    if (many && areaShown) {
        m_cellArea->show();
    }
    const int rows = (static_cast<int>(m_cells.size()) + kCellColumns - 1) / kCellColumns;
    const int cellHeight = rows > 0 ? m_cells.front()->sizeHint().height() : 0;
    const int shownRows = std::min(rows, kVisibleCellRows);
    m_cellScroller->setFixedHeight(shownRows * cellHeight +
                                   std::max(0, shownRows - 1) * kCellSpacing);
}

QWidget* PetPage::buildControlsCard() {
    auto* card = new Card;
    card->content().setContentsMargins(kit::kCardPadding, 4, kit::kCardPadding,
                                       kit::kCardPadding - 4);
    m_petEnabled = new ToggleRow(QStringLiteral("Pet enabled"));
    connect(m_petEnabled, &ToggleRow::clicked, this, &PetPage::petEnabledClicked);
    card->content().addWidget(m_petEnabled);
    card->content().addSpacing(10);
    // The slider sits at its minimum until showScale brings the setting in.
    m_scale = new SliderRow(QStringLiteral("Scale"), kPetScaleSteps, kPetScaleSteps.minimum);
    connect(m_scale, &SliderRow::moved, this, &PetPage::scaleMoved);
    card->content().addWidget(m_scale);
    return card;
}

void PetPage::showPet(const QString& name, const QImage& preview) {
    // With an empty name the label reads "No pet selected", while the preview is given "Pet".
    m_name->setText(name.isEmpty() ? kNoPet : name);
    m_preview->setPicture(preview, name.isEmpty() ? kNoPetAlternative : name);
}

void PetPage::showPetsOnDesktop(const QString& text) {
    m_petsOnDesktop->setText(text);
}

void PetPage::showPetEnabled(bool enabled) {
    m_petEnabled->setChecked(enabled);
}

void PetPage::showScale(double scale) {
    m_scale->setValue(scale);
}

}  // namespace pomi::settings
