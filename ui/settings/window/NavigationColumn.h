#pragma once

#include <QWidget>
#include <map>

#include "settings/page/SettingPages.h"

namespace pomi::settings {

class NavigationButton;

// The left column, 144 px wide and slightly lighter than the page, with a faint line on its
// right: "Pomi", then one button per page in navigation order.
class NavigationColumn final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 144;

    explicit NavigationColumn(QWidget* parent = nullptr);

    // Marks `page` as the selected one, without emitting pageChosen.
    void select(SettingPageId page);
    NavigationButton& button(SettingPageId page) const { return *m_buttons.at(page); }

signals:
    void pageChosen(SettingPageId page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<SettingPageId, NavigationButton*> m_buttons;
};

}  // namespace pomi::settings
