#pragma once
/// Turns one finger's presses and drags on the play area into the hero's moves: a swipe left, right, up or down,
/// at most one per touch, and a double tap for the hoverboard. The main page keeps one and feeds it the pointer
/// in window pixels (y down); the sizes of a swipe come from the sensitivity setting.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace quorvane {

enum class SwipeDirection { left, right, up, down };

struct SwipeMove {
    SwipeDirection direction;
    /// False when a second touch swipes before the first one lifted: the hero then doesn't queue the move.
    bool checkMoreMove;
};

/// The shortest swipe in reference units for a sensitivity of 0..100: 60 at 0, 40 at 100, `base` at 50.
float SwipeThreshold(float base, int valueSensitivity);

struct TouchSteer {
    static constexpr double kDoubleTapSeconds = 0.25;

    engine::Vec2 startPos{0};  ///< Where the touch began, window pixels.
    bool firstSwipe = false;   ///< The touch may still make its one move.
    int pressDown = 0;         ///< Presses counted toward a double tap.
    double oldTimeTap = 0;     ///< Game time of the first press of a pair.
    std::string oldSwipe;      ///< The last move's word ("left" …) while this touch lasts.

    /// A press at `point` at game time `now`; true when it is the second of a double tap.
    bool Press(engine::Vec2 point, double now);
    /// The finger held at `point`. `minPixels` is the shortest swipe across and along the screen, in pixels.
    std::optional<SwipeMove> Hold(engine::Vec2 point, engine::Vec2 minPixels);
    /// The finger lifted.
    void Release();
    /// A frame with the game stopped: the touch makes no move.
    void Disarm();
};

}  // namespace quorvane
