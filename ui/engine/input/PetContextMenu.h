#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/host/Subscription.h"
#include "engine/input/PageEvents.h"
#include "engine2d/Geometry.h"

namespace pomi::engine {

struct PetMenuItem {
    std::string_view label;
    std::string_view action;
};

// The pet's own menu: which pet it is for, where it shows and what choosing an item sends.
// A view draws it and forwards the user's clicks.
class PetContextMenu {
public:
    static constexpr std::array<PetMenuItem, 5> kItems{{{"Sleep", "sleep"},
                                                        {"Sit", "sit"},
                                                        {"Hide Pet", "hide"},
                                                        {"Open Settings", "settings"},
                                                        {"Quit", "quit"}}};
    // Shown after "Sit" while more than one pet lives, so a single pet's menu stays as it was.
    static constexpr PetMenuItem kSendAway{"Send away", "send-away"};
    static constexpr std::size_t kMostItems = kItems.size() + 1;
    static constexpr double kItemHeight = 24;  // pixels
    static constexpr double kMenuPadding = 8;  // pixels, above and below the items together
    static constexpr double kMenuHeight = kItems.size() * kItemHeight + kMenuPadding;  // 128
    static double menuHeight(std::size_t items) {
        return static_cast<double>(items) * kItemHeight + kMenuPadding;
    }
    static constexpr double kRightEdgeRoom =
        130;  // pixels kept between the menu's left and the window's right edge
    static constexpr double kBelowPointerGap = 4;  // pixels

    // Listens to "pet-context-menu" for as long as it lives.
    explicit PetContextMenu(PageEvents& events);
    PetContextMenu(const PetContextMenu&) = delete;
    PetContextMenu& operator=(const PetContextMenu&) = delete;

    // The window's inner size in pixels, and canvas units per pixel: the menu is placed in
    // the window's pixels, where its measures (128 high, 130 from the right edge) hold.
    void setInnerSize(double width, double height, double canvasUnitsPerPixel = 1);
    // Told whenever the menu shows, moves or hides.
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    // Above the pointer; below it when there is no room above, and up from the bottom
    // when it would then overflow; moved left to keep 130 pixels from the right edge.
    static engine2d::Vec2 placement(engine2d::Vec2 pointer, double innerWidth, double innerHeight,
                                    double menuHeight = kMenuHeight);

    // A click outside the menu closes it, but only once the watch has started: the view
    // starts it on the event loop's next turn, so the press that opened the menu is not one.
    void startOutsideClickWatch();
    bool watchesOutsideClicks() const { return m_visible && m_watching; }
    void onOutsideClick();
    // Escape closes the menu as a click outside does; no press of it opened the menu.
    void onEscape();

    // Closes the menu, then sends "pet-action" with the menu's pet and the item's action.
    void choose(std::string_view action);
    void close();

    bool visible() const { return m_visible; }
    // The menu's top-left corner in the window's pixels.
    double x() const { return m_x; }
    double y() const { return m_y; }
    const std::string& petId() const { return m_petId; }
    // The items of the menu as it shows now.
    std::span<const PetMenuItem> items() const { return {m_items.data(), m_itemCount}; }

private:
    void open(const Json& detail);
    void changed();

    PageEvents& m_events;
    Subscription m_openRequests;
    std::function<void()> m_onChange;
    double m_innerWidth = 0;
    double m_innerHeight = 0;
    double m_unitsPerPixel = 1;
    bool m_visible = false;
    bool m_watching = false;
    double m_x = 0;
    double m_y = 0;
    std::string m_petId;
    std::array<PetMenuItem, kMostItems> m_items{};
    std::size_t m_itemCount = 0;
};

}  // namespace pomi::engine
