/*
 * Shows one block per monitor in a single card and reports slider moves under the monitor's label.
 * showMonitors compares the new rows with those kept from the last call: for the same monitors it
 * only sets slider values, otherwise rebuild empties the card and makes the blocks again.
 * m_sliders runs parallel to m_rows, which is what lets values be set by index.
 */
#include "settings/window/DisplayPage.h"

#include <QHBoxLayout>
#include <QLayoutItem>

#include "settings/page/SliderSteps.h"
#include "settings/widgets/Card.h"
#include "settings/widgets/ElidedLabel.h"
#include "settings/widgets/KitStyle.h"
#include "settings/widgets/SliderRow.h"
#include "settings/window/TextLabel.h"

namespace pomi::settings {

namespace {

constexpr int kCardTitlePixels = 13;
constexpr int kDetailPixels = 12;

// Walk speed is not compared, so a new speed alone causes no rebuild. Order counts: the same
// monitors in another order are a difference.
bool sameMonitors(const std::vector<MonitorRow>& a, const std::vector<MonitorRow>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].label != b[i].label || a[i].title != b[i].title || a[i].detail != b[i].detail) {
            return false;
        }
    }
    return true;
}

}  // namespace

DisplayPage::DisplayPage(QWidget* parent) : PageScroller(parent), m_card(new Card) {
    setObjectName(QStringLiteral("displayPage"));
    m_card->content().setSpacing(kit::kCardSpacing);
    addCard(m_card);
}

void DisplayPage::showMonitors(const std::vector<MonitorRow>& rows) {
    // Decided before m_rows is overwritten. An empty first list equals the initial m_rows, so
    // without m_built the "No monitors detected." text would not appear.
    const bool rebuildNeeded = !m_built || !sameMonitors(rows, m_rows);
    m_rows = rows;
    if (rebuildNeeded) {
        rebuild();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        m_sliders[i]->setValue(rows[i].walkSpeed);
    }
}

QList<SliderRow*> DisplayPage::walkSpeedSliders() const {
    return QList<SliderRow*>(m_sliders.begin(), m_sliders.end());
}

void DisplayPage::rebuild() {
    m_built = true;
    m_sliders.clear();
    // takeAt only detaches an item, so the item and its widget are both deleted here. The sliders
    // go with their blocks, which is why m_sliders is cleared too.
    while (QLayoutItem* item = m_card->content().takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_rows.empty()) {
        m_card->content().addWidget(textLabel(QStringLiteral("No monitors detected."),
                                              kCardTitlePixels, false, kit::text()));
        return;
    }
    for (const MonitorRow& row : m_rows) {
        m_card->content().addWidget(monitorBlock(row));
    }
}

QWidget* DisplayPage::monitorBlock(const MonitorRow& row) {
    auto* block = new QWidget;
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* title = new ElidedLabel(QString::fromStdString(row.title),
                                  kit::font(kCardTitlePixels, true), kit::white());
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    header->addWidget(title, 1);
    header->addWidget(
        textLabel(QString::fromStdString(row.detail), kDetailPixels, false, kit::mutedText()));
    lines->addLayout(header);

    auto* slider = new SliderRow(QStringLiteral("Walk speed"), kWalkSpeedSteps, row.walkSpeed);
    // Copied for the lambda, because `row` refers into m_rows and the next showMonitors replaces
    // those elements.
    const QString label = QString::fromStdString(row.label);
    connect(slider, &SliderRow::moved, this,
            [this, label](double value) { emit walkSpeedMoved(label, value); });
    lines->addWidget(slider);
    m_sliders.push_back(slider);
    return block;
}

}  // namespace pomi::settings
