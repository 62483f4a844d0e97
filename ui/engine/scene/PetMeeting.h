#pragma once

#include <string>

namespace pomi::engine {

// What the greeting rule reads of a pet.
struct MeetingPet {
    bool walking = false;
    double x = 0;               // anchor, canvas units
    double y = 0;               // anchor, canvas units
    double halfWidth = 0;       // canvas units
    double velocityX = 0;       // canvas units per s
    std::string monitor;        // the label of the monitor it walks on
    double lastMeetingMs = -1;  // behaviour time it last met another; -1 before the first
};

// Two pets meet when both walk on the same floor of the same monitor, towards each other,
// with their pictures touching, and neither has met another in the last kMeetingPauseMs
// of behaviour time: so a pair meets once as it passes, not at every tick.
inline constexpr double kMeetingPauseMs = 60'000;
// Of the meetings, this share turns into a greeting.
inline constexpr double kGreetingChance = 0.5;

bool areMeeting(const MeetingPet& a, const MeetingPet& b, double nowMs);

}  // namespace pomi::engine
