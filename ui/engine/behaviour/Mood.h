#pragma once

namespace pomi::engine {

// The mood of the overlay's pets. Lives as long as the overlay's page, across pet
// replacements and scenes.
struct Mood {
    double energy = 1;         // 0 to 1; drains while idling, low energy makes sleep likely
    double restlessness = 0;   // 0 to 1; builds up while idling, makes walking likely
    int walkStreak = 0;        // idle spells in a row that began straight from "walk"
    double lastSleepTime = 0;  // wall-clock ms of the last sleep decision
};

}  // namespace pomi::engine
