/*
 * Keeps the state of the pet's menu: its items, place, pet and visibility. A "pet-context-menu"
 * event opens it, and choosing an item closes it and sends "pet-action" with the pet's id. Opening
 * and closing each call the change callback and then announce "context-menu-state".
 */
#include "engine/input/PetContextMenu.h"

namespace pomi::engine {

PetContextMenu::PetContextMenu(PageEvents& events) : m_events(events) {
    m_openRequests =
        m_events.listen("pet-context-menu", [this](const Json& detail) { open(detail); });
}

// Only stores the values: a menu already open stays where it is until the next open. A scale of 0
// or less becomes 1, which keeps the division in open valid.
void PetContextMenu::setInnerSize(double width, double height, double canvasUnitsPerPixel) {
    m_innerWidth = width;
    m_innerHeight = height;
    m_unitsPerPixel = canvasUnitsPerPixel > 0 ? canvasUnitsPerPixel : 1;
}

// Prefers the place above the pointer. A menu 100 high with the pointer at y 300 gets top 200; at
// y 40 the top would be -60, so it goes below the pointer, or against the bottom edge if it does
// not fit there.
engine2d::Vec2 PetContextMenu::placement(engine2d::Vec2 pointer, double innerWidth,
                                         double innerHeight, double menuHeight) {
    double top = pointer.y - menuHeight;
    if (top < 0) {
        top = pointer.y + kBelowPointerGap;
        if (top + menuHeight > innerHeight)
            top = innerHeight - menuHeight;
    }
    double left = pointer.x;
    if (left + kRightEdgeRoom > innerWidth)
        left = innerWidth - kRightEdgeRoom;
    return {left, top};
}

void PetContextMenu::open(const Json& detail) {
    if (!detail.is_object() || !detail.contains("x") || !detail.contains("y") ||
        !detail["x"].is_number() || !detail["y"].is_number()) {
        return;
    }
    // A missing or non-boolean flag counts as false.
    const bool canSendAway = detail.contains("canSendAway") && detail["canSendAway"].is_boolean() &&
                             detail["canSendAway"].get<bool>();
    m_itemCount = 0;
    for (const PetMenuItem& item : kItems) {
        // "Send away" goes right after "sit", so m_items needs room for one more than kItems.
        m_items[m_itemCount++] = item;
        if (canSendAway && item.action == "sit")
            m_items[m_itemCount++] = kSendAway;
    }
    // From canvas units to window pixels: 200 at 2 units per pixel is 100.
    const engine2d::Vec2 pointer{detail["x"].get<double>() / m_unitsPerPixel,
                                 detail["y"].get<double>() / m_unitsPerPixel};
    const engine2d::Vec2 at =
        placement(pointer, m_innerWidth, m_innerHeight, menuHeight(m_itemCount));
    m_x = at.x;
    m_y = at.y;
    m_petId = detail.contains("petId") && detail["petId"].is_string()
                  ? detail["petId"].get<std::string>()
                  : "";
    m_visible = true;
    // Outside clicks count only once startOutsideClickWatch is called, also when an open menu is
    // opened again.
    m_watching = false;
    changed();
    m_events.dispatch("context-menu-state", Json{{"open", true}});
}

void PetContextMenu::startOutsideClickWatch() {
    if (m_visible)
        m_watching = true;
}

void PetContextMenu::onOutsideClick() {
    if (watchesOutsideClicks())
        close();
}

void PetContextMenu::onEscape() {
    close();
}

void PetContextMenu::choose(std::string_view action) {
    if (!m_visible)
        return;
    // Copied before close, whose listeners run at once and could reopen the menu for another pet.
    const std::string petId = m_petId;
    close();
    m_events.dispatch("pet-action", Json{{"petId", petId}, {"action", std::string(action)}});
}

void PetContextMenu::close() {
    // Makes a second close silent, so each closing is announced once.
    if (!m_visible)
        return;
    m_visible = false;
    m_watching = false;
    changed();
    m_events.dispatch("context-menu-state", Json{{"open", false}});
}

void PetContextMenu::changed() {
    if (m_onChange)
        m_onChange();
}

}  // namespace pomi::engine
