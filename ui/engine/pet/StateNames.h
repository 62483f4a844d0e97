#pragma once

#include <string_view>

namespace pomi::engine {

// The states the pet engine knows, by the names that pet definitions, the log and the
// console use. Code names a state through these, so that a misspelt one does not compile.
namespace StateName {
inline constexpr std::string_view Idle = "idle";
inline constexpr std::string_view Stand = "stand";
inline constexpr std::string_view Sit = "sit";
inline constexpr std::string_view Greet = "greet";
inline constexpr std::string_view Walk = "walk";
inline constexpr std::string_view Fall = "fall";
inline constexpr std::string_view Jump = "jump";
inline constexpr std::string_view Drag = "drag";
inline constexpr std::string_view Climb = "climb";
inline constexpr std::string_view Crawl = "crawl";
inline constexpr std::string_view Sleep = "sleep";
inline constexpr std::string_view WalkToSleep = "walk_to_sleep";
inline constexpr std::string_view WalkToSit = "walk-to-sit";
inline constexpr std::string_view Wake = "wake";
inline constexpr std::string_view Petting = "petting";
}  // namespace StateName

// Falling or jumping: moved by gravity and its own momentum until it lands.
constexpr bool isFallingState(std::string_view state) {
    return state == StateName::Fall || state == StateName::Jump;
}

// Falling, jumping or carried: the states that land rather than stand.
constexpr bool isAirborneState(std::string_view state) {
    return isFallingState(state) || state == StateName::Drag;
}

}  // namespace pomi::engine
