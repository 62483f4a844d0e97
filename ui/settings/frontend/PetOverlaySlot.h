#pragma once

#include <QPointer>
#include <QWidget>

#include "settings/frontend/PageContext.h"
#include "settings/frontend/ViewFactories.h"
#include "settings/state/Lifetime.h"

namespace pomi::settings {

// The "/" route: holds the pet overlay view. The first view is made once the window's first
// settings load has settled (loaded or failed), so saved settings hold from the first frame.
// A rebuild destroys the view at once, refreshes the monitor layout, loads the settings
// again, runs the pets load and then makes the new view; of rebuilds that overlap, only the
// last makes a view. The pets the overlay keeps after one is sent away are written to the
// settings file from here.
class PetOverlaySlot final : public QWidget {
public:
    PetOverlaySlot(PageContext& page, OverlayViewFactory makeView, ViewErrorHandler onError,
                   QWidget* parent);

    void rebuild();
    QWidget* view() const { return m_view; }

private:
    void buildWhenSettled(int generation);
    void build(int generation);
    void placePets(int generation);
    void destroyView();

    PageContext& m_page;
    OverlayViewFactory m_makeView;
    ViewErrorHandler m_onError;
    QPointer<QWidget> m_view;
    int m_generation = 0;
    engine::Subscription m_settledWait;
    engine::Subscription m_petsOnDesktop;
    Lifetime m_lifetime;  // last: pending replies stop here first
};

}  // namespace pomi::settings
