#pragma once

#include "settings/window/PageScroller.h"

namespace pomi::settings {

class ToggleRow;

// The "general" page: one card with "Launch on startup".
class GeneralPage final : public PageScroller {
    Q_OBJECT

public:
    explicit GeneralPage(QWidget* parent = nullptr);

    void showLaunchOnStartup(bool enabled);
    ToggleRow& launchOnStartup() const { return *m_launchOnStartup; }

signals:
    void launchOnStartupClicked(bool enabled);

private:
    ToggleRow* m_launchOnStartup;
};

}  // namespace pomi::settings
