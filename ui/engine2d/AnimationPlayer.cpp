#include "engine2d/AnimationPlayer.h"

#include <cmath>

namespace pomi::engine2d {
namespace {

// Frame times are sums of rounded intervals: a picture due within this much of the frame
// is shown in it. Otherwise the overlay, which wakes for the frame the picture is foretold
// for, could find nothing changed and have to wake again a frame later.
constexpr double kDueSlackMs = 1e-6;

}  // namespace

bool AnimationPlayer::play(const Animation& animation, const PlayOptions& options,
                           std::optional<double> beatMs) {
    if (options.ignoreIfPlaying && m_playing && m_animation == &animation)
        return false;
    if (animation.frames().empty())
        return false;
    m_animation = &animation;
    m_index = 0;
    m_repeatsLeft = options.repeat.value_or(animation.repeat());
    m_elapsedMs = 0;
    const double frameMs = animation.frameDurationMs();
    if (beatMs && frameMs > 0 && m_timeScale > 0)
        m_elapsedMs = std::fmod(*beatMs * m_timeScale, frameMs);
    m_playing = true;
    m_paused = false;
    return true;
}

const AnimationFrame* AnimationPlayer::currentFrame() const {
    if (!m_animation)
        return nullptr;
    return &m_animation->frames()[static_cast<std::size_t>(m_index)];
}

std::optional<double> AnimationPlayer::msUntilPictureChanges() const {
    if (!m_playing || m_paused || m_timeScale <= 0)
        return std::nullopt;
    const double frameMs = m_animation->frameDurationMs();
    if (frameMs <= 0)
        return std::nullopt;
    const std::vector<AnimationFrame>& frames = m_animation->frames();
    const auto count = static_cast<int>(frames.size());
    const AnimationFrame& shown = frames[static_cast<std::size_t>(m_index)];
    // With 100 ms frames, 30 ms elapsed and a time scale of 2, the next frame is (100 - 30) / 2 =
    // 35 ms away.
    const auto after = [&](int framesAhead) {
        return (framesAhead * frameMs - m_elapsedMs) / m_timeScale;
    };
    // Frames that show the same picture as the one shown (a held pose) change nothing.
    for (int ahead = 1; ahead <= count; ++ahead) {
        const bool wraps = m_index + ahead >= count;
        if (wraps && m_repeatsLeft == 0)
            return after(ahead);  // the last run ends
        const AnimationFrame& next = frames[static_cast<std::size_t>((m_index + ahead) % count)];
        if (next.texture != shown.texture || next.frame != shown.frame)
            return after(ahead);
    }
    // One picture throughout: only the end of the last run changes anything.
    if (m_repeatsLeft < 0)
        return std::nullopt;
    // With 4 frames, index 1 and 2 repeats left, the end is 4 - 1 + 2 * 4 = 11 frames ahead.
    return after(count - m_index + m_repeatsLeft * count);
}

bool AnimationPlayer::update(double deltaMs) {
    if (!m_playing || m_paused)
        return false;
    const double frameMs = m_animation->frameDurationMs();
    if (frameMs <= 0)
        return false;
    m_elapsedMs += deltaMs * m_timeScale;
    const int count = static_cast<int>(m_animation->frames().size());
    while (m_elapsedMs >= frameMs - kDueSlackMs) {
        m_elapsedMs -= frameMs;
        if (m_index + 1 < count) {
            ++m_index;
        } else if (m_repeatsLeft != 0) {
            if (m_repeatsLeft > 0)
                --m_repeatsLeft;
            m_index = 0;
        } else {
            m_playing = false;
            m_elapsedMs = 0;
            return true;
        }
    }
    return false;
}

}  // namespace pomi::engine2d
