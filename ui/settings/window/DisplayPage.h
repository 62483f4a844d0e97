#pragma once

#include <QList>
#include <vector>

#include "settings/page/MonitorRows.h"
#include "settings/window/PageScroller.h"

namespace pomi::settings {

class Card;
class SliderRow;

// The "display" page: one card with a block per monitor (its name, "Primary" or its size,
// and a "Walk speed" slider), 12 px apart, or "No monitors detected.".
class DisplayPage final : public PageScroller {
    Q_OBJECT

public:
    explicit DisplayPage(QWidget* parent = nullptr);

    // Shows these monitors. Blocks are rebuilt only when the monitors differ from those
    // shown; otherwise only the sliders' values follow, so a slider being dragged stays.
    void showMonitors(const std::vector<MonitorRow>& rows);

    const std::vector<MonitorRow>& shownRows() const { return m_rows; }
    QList<SliderRow*> walkSpeedSliders() const;

signals:
    // The slider of the monitor with this label moved to `value`.
    void walkSpeedMoved(const QString& label, double value);

private:
    void rebuild();
    QWidget* monitorBlock(const MonitorRow& row);

    Card* m_card;
    std::vector<MonitorRow> m_rows;
    std::vector<SliderRow*> m_sliders;
    bool m_built = false;
};

}  // namespace pomi::settings
