#pragma once

#include <cstddef>
#include <vector>

#include "settings/window/PageScroller.h"

namespace pomi::settings {

class ToggleRow;

// The "general" page: a card with "Launch on startup", and a card with a toggle row for
// each of the pet's behaviour switches (kBehaviourSwitches), in their order.
class GeneralPage final : public PageScroller {
    Q_OBJECT

public:
    explicit GeneralPage(QWidget* parent = nullptr);

    void showLaunchOnStartup(bool enabled);
    ToggleRow& launchOnStartup() const { return *m_launchOnStartup; }

    void showBehaviourSwitch(std::size_t index, bool enabled);
    ToggleRow& behaviourSwitch(std::size_t index) const { return *m_behaviourSwitches.at(index); }

signals:
    void launchOnStartupClicked(bool enabled);
    // The row of kBehaviourSwitches[index] was clicked.
    void behaviourSwitchClicked(std::size_t index, bool enabled);

private:
    ToggleRow* m_launchOnStartup;
    std::vector<ToggleRow*> m_behaviourSwitches;
};

}  // namespace pomi::settings
