#pragma once
/// A value moving from one point to another over a time with an ease, for motion that code starts (a reward
/// counter flying to its icon, a page sliding in). The owner keeps it as a member and calls Advance each frame
/// with the clock it wants (the frame's dt, or the real dt for motion that goes on while the game is paused).
///
///     engine::Tween<engine::Vec3> slide;
///     slide.Start(from, to, 0.25f, engine::Ease::backOut);
///     node.SetLocalPosition(slide.Advance(dt));
#include <algorithm>

#include "engine/animation/easing.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Tween {
public:
    Tween() = default;
    explicit Tween(T at) : from(at), to(at) {}

    /// Starts afresh at `start`; a duration of 0 or less jumps to `end` at the next Advance.
    void Start(T start, T end, float seconds, Ease curve = Ease::quadOut) {
        from = start;
        to = end;
        duration = seconds;
        ease = curve;
        elapsed = 0;
    }
    /// Moves on by `dt` seconds and returns the value there.
    T Advance(float dt) {
        elapsed = std::min(elapsed + dt, std::max(duration, 0.0f));
        return Value();
    }
    T Value() const { return Mix(from, to, ApplyEase(ease, Progress())); }
    /// Time progress 0..1 (before easing).
    float Progress() const { return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f; }
    bool Done() const { return Progress() >= 1; }
    T Target() const { return to; }

private:
    static T Mix(const T& a, const T& b, float u) {
        if constexpr (std::is_same_v<T, Quat>) {
            return glm::slerp(a, b, u);
        } else {
            return a + (b - a) * u;
        }
    }

    T from{};
    T to{};
    float duration = 0;
    float elapsed = 0;
    Ease ease = Ease::quadOut;
};

}  // namespace engine
