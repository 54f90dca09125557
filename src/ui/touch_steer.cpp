/*
 * Follows one touch from press to release and reports at most one swipe for it. `Press` arms the
 * touch, `Hold` measures the drag from the starting point and disarms it once a move is made, and
 * `Release` clears what is left. Taps are paired across touches through `pressDown`.
 */
#include "ui/touch_steer.h"

#include <cmath>

namespace quorvane {

namespace {
constexpr int kNeutralSensitivity = 50;
constexpr float kSensitivityPerUnit = 2.0f / 10.0f;  // 10 points of sensitivity move the threshold by 2
/// Game time runs in frames of 1/60 s; a pair exactly 0.25 s apart must count despite the sum's rounding.
constexpr double kTimeTolerance = 1e-6;

const char* Word(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::left:
            return "left";
        case SwipeDirection::right:
            return "right";
        case SwipeDirection::up:
            return "up";
        case SwipeDirection::down:
            return "down";
    }
    return "";
}
}  // namespace

float SwipeThreshold(float base, int valueSensitivity) {
    const float offset =
        std::nearbyint(static_cast<float>(kNeutralSensitivity - valueSensitivity) * kSensitivityPerUnit);
    // A sensitivity of 20 gives 30 * 0.2 = 6, so a base of 50 becomes 56.
    return base + offset;
}

bool TouchSteer::Press(engine::Vec2 point, double now) {
    bool doubleTap = false;
    ++pressDown;
    if (pressDown > 1) {
        doubleTap = now - oldTimeTap <= kDoubleTapSeconds + kTimeTolerance;
        pressDown = 0;
    } else {
        oldTimeTap = now;
    }
    startPos = point;
    firstSwipe = true;
    return doubleTap;
}

std::optional<SwipeMove> TouchSteer::Hold(engine::Vec2 point, engine::Vec2 minPixels) {
    if (!firstSwipe) return std::nullopt;
    const float dx = std::abs(point.x - startPos.x);
    const float dy = std::abs(point.y - startPos.y);
    SwipeDirection direction;
    // An exact diagonal counts as vertical, and a drag of just the minimum length isn't a swipe
    // yet.
    if (dx > dy) {
        if (dx <= minPixels.x) return std::nullopt;
        direction = point.x > startPos.x ? SwipeDirection::right : SwipeDirection::left;
    } else {
        if (dy <= minPixels.y) return std::nullopt;
        direction = point.y < startPos.y ? SwipeDirection::up : SwipeDirection::down;  // pixels grow downward
    }
    const bool checkMoreMove = oldSwipe.empty();
    oldSwipe = Word(direction);
    // A swipe breaks off the tap pair, so the next press counts as a first one.
    pressDown = 0;
    firstSwipe = false;
    return SwipeMove{direction, checkMoreMove};
}

void TouchSteer::Release() {
    firstSwipe = false;
    oldSwipe.clear();
}

void TouchSteer::Disarm() { Release(); }

}  // namespace quorvane
