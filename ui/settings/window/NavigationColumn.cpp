/*
 * Lays out the program's name and one button per entry of kSettingPages, and turns a button's
 * click into pageChosen with that page. The buttons are kept in a map by page so that select can
 * check the right one. The column only reports a choice; showing the page is left to whoever
 * receives the signal.
 */
#include "settings/window/NavigationColumn.h"

#include <QPainter>
#include <QVBoxLayout>

#include "settings/widgets/KitStyle.h"
#include "settings/widgets/NavigationButton.h"
#include "settings/window/TextLabel.h"

namespace pomi::settings {

namespace {

constexpr int kNavNamePixels = 14;

LineIconShape iconOf(SettingPageId page) {
    switch (page) {
        case SettingPageId::pet:
            return LineIconShape::paw;
        case SettingPageId::display:
            return LineIconShape::monitorOnStand;
        case SettingPageId::general:
            return LineIconShape::gear;
        case SettingPageId::about:
            return LineIconShape::circledInfo;
    }
    // Reached only by a value that no case above names; without it such a value would run off the
    // end of the function.
    return LineIconShape::paw;
}

}  // namespace

NavigationColumn::NavigationColumn(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("navigation"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    // The right margin leaves the separating line alone.
    column->setContentsMargins(8, 16, 9, 12);
    column->setSpacing(4);

    QLabel* name = textLabel(QStringLiteral("Pomi"), kNavNamePixels, true, kit::white());
    name->setContentsMargins(10, 0, 0, 0);
    name->setFixedHeight(20);
    column->addWidget(name);
    column->addSpacing(12);

    for (const SettingPageId page : kSettingPages) {
        auto* button = new NavigationButton(
            iconOf(page),
            QString::fromUtf8(pageLabel(page).data(), static_cast<int>(pageLabel(page).size())));
        // The object name follows the label, so a page labelled "Pet" gets "petButton", and
        // changing a label changes the name too.
        button->setObjectName(button->text().toLower() + QStringLiteral("Button"));
        connect(button, &NavigationButton::clicked, this, [this, page] { emit pageChosen(page); });
        column->addWidget(button);
        m_buttons[page] = button;
    }
    column->addStretch(1);
}

void NavigationColumn::select(SettingPageId page) {
    // at throws std::out_of_range for a page that has no button.
    m_buttons.at(page)->setChecked(true);
}

void NavigationColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kit::navigationBackground());
    painter.setPen(kit::hairline());
    // With the width fixed at 144 the line falls on x = 143, inside the 9 px right margin.
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

}  // namespace pomi::settings
