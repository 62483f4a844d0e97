#pragma once

#include <optional>

#include "engine2d/Animation.h"

namespace pomi::engine2d {

struct PlayOptions {
    std::optional<int> repeat;    // replaces the animation's repeat count for this run
    bool ignoreIfPlaying = true;  // keep going when this animation is already playing
};

// Plays one animation at a time for a sprite.
class AnimationPlayer {
public:
    // Starts from the first frame; false when the animation has no frames or was kept
    // because it is already playing. Given the time every player has been moved on by
    // (`beatMs`), the first frame is cut so that the frames change on the same beat as
    // those of every other animation of the frame rate: pets started at different moments
    // then change their pictures in the same frames, and the overlay wakes once for all.
    bool play(const Animation& animation, const PlayOptions& options = {},
              std::optional<double> beatMs = std::nullopt);
    // Holds the current frame until resume().
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // Holds the current frame; nothing plays until the next play().
    void stop() { m_playing = false; }

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    const Animation* current() const { return m_animation; }
    const AnimationFrame* currentFrame() const;

    void setTimeScale(double factor) { m_timeScale = factor; }
    double timeScale() const { return m_timeScale; }

    // Time until another picture shows or the animation ends, whichever comes first; none
    // while nothing plays or the picture never changes (one picture looping forever).
    std::optional<double> msUntilPictureChanges() const;

    // Moves time on. True when the animation finished its last run in this update.
    bool update(double deltaMs);

private:
    const Animation* m_animation = nullptr;
    int m_index = 0;
    int m_repeatsLeft = 0;  // -1: forever
    double m_elapsedMs = 0;
    double m_timeScale = 1;
    bool m_playing = false;
    bool m_paused = false;
};

}  // namespace pomi::engine2d
