// Swipes and double taps on the play area, measured in window pixels against the sensitivity's threshold.
#include <gtest/gtest.h>

#include "ui/touch_steer.h"

namespace quorvane {
namespace {

// For a base of 50 the expected values follow 60 - sensitivity / 5, rounded to a whole number: 92
// gives 41.6, so 42, and 47 gives 50.6, so 51. The last case would catch plain truncation.
TEST(SwipeThreshold, FollowsTheSensitivity) {
    const struct {
        int sensitivity;
        float threshold;
    } cases[] = {{0, 60}, {50, 50}, {92, 42}, {100, 40}, {47, 51}};
    for (const auto& [sensitivity, threshold] : cases) EXPECT_EQ(SwipeThreshold(50, sensitivity), threshold);
}

TEST(TouchSteer, ClassifiesASwipeByItsLongerSideAgainstTheScreensThreshold) {
    // A 1080 x 1920 screen at sensitivity 92: more than 94.5 pixels across, 100.8 along.
    const engine::Vec2 minPixels(42.0f * 1080 / 480, 42.0f * 1920 / 800);
    const engine::Vec2 start(500, 900);
    // Each end point lies just past or just short of its limit: 595 is 95 across and beats 94.5,
    // 594 is 94 and doesn't. Window y grows downwards, so 799 is a swipe up.
    const struct {
        engine::Vec2 to;
        std::optional<SwipeDirection> move;
    } cases[] = {
        {{595, 900}, SwipeDirection::right}, {{594, 900}, std::nullopt},          {{405, 910}, SwipeDirection::left},
        {{500, 799}, SwipeDirection::up},    {{500, 1001}, SwipeDirection::down}, {{500, 1000}, std::nullopt},
        {{620, 1020}, SwipeDirection::down},  // a diagonal with equal sides counts as vertical
    };
    for (const auto& c : cases) {
        TouchSteer touch;
        touch.Press(start, 0);
        const auto move = touch.Hold(c.to, minPixels);
        EXPECT_EQ(move.has_value(), c.move.has_value()) << c.to.x << "," << c.to.y;
        if (move && c.move) {
            EXPECT_EQ(move->direction, *c.move) << c.to.x << "," << c.to.y;
        }
    }
}

TEST(TouchSteer, OneTouchMakesOneMove) {
    TouchSteer touch;
    const engine::Vec2 minPixels(50, 50);
    touch.Press({100, 100}, 0);
    EXPECT_TRUE(touch.Hold({200, 100}, minPixels));
    // This point is 300 pixels from the press, far above the 50 needed, so only the move already
    // made can refuse it.
    EXPECT_FALSE(touch.Hold({400, 100}, minPixels)) << "dragging on makes no second move";
    touch.Release();
    touch.Press({400, 100}, 1);
    const auto next = touch.Hold({400, 300}, minPixels);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->direction, SwipeDirection::down);
    EXPECT_TRUE(next->checkMoreMove);
}

TEST(TouchSteer, TwoPressesWithinAQuarterSecondAreADoubleTap) {
    const double frame = 1.0 / 60;
    TouchSteer quick;
    EXPECT_FALSE(quick.Press({0, 0}, 10));
    EXPECT_TRUE(quick.Press({0, 0}, 10 + 15 * frame)) << "exactly 0.25 s";

    TouchSteer slow;
    slow.Press({0, 0}, 10);
    EXPECT_FALSE(slow.Press({0, 0}, 10.26));
    // The press at 10.26 came too late and ended its pair, so 10.30 has no partner although it
    // follows by 0.04 s. It opens the pair that 10.40 completes.
    EXPECT_FALSE(slow.Press({0, 0}, 10.30)) << "a third press starts a new pair";
    EXPECT_TRUE(slow.Press({0, 0}, 10.40));

    TouchSteer swiped;
    swiped.Press({0, 0}, 10);
    // 100 pixels against a minimum of 50 makes this a swipe. Without it the press 0.1 s after the
    // first would be a double tap.
    swiped.Hold({100, 0}, {50, 50});
    EXPECT_FALSE(swiped.Press({0, 0}, 10.1)) << "a swipe in between cancels the pair";
}

}  // namespace
}  // namespace quorvane
