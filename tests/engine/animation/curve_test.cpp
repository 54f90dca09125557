/*
 * Checks curves, easing presets and tweens against values that can be worked out by hand. Curves
 * are read from JSON text through their codec and then evaluated, and presets are called directly.
 * A tween keeps state, so Start comes first and each Advance moves it on and returns the new
 * value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/curve.h"
#include "engine/animation/easing.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"

namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::Json;

// Gives the context a file name before reading, as a loader would. A LoadError from the codec
// passes straight through to the caller, which the tests of bad keys rely on.
AnimationCurve ReadCurve(const char* text) {
    engine::LoadContext ctx;
    ctx.files.push_back("tests/curve");
    AnimationCurve curve;
    engine::ValueCodec<AnimationCurve>::Read(Json::parse(text), curve, ctx);
    return curve;
}

TEST(AnimationCurve, PassesThroughItsKeysRisesSmoothlyAndHoldsOutsideThem) {
    const AnimationCurve jump = ReadCurve("[[0, 0], [0.35, 2.5], [0.7, 0]]");
    const struct { float time, value; } keys[] = {{-1, 0}, {0, 0}, {0.35f, 2.5f}, {0.7f, 0}, {3, 0}};
    for (const auto& [time, value] : keys) EXPECT_NEAR(jump.Evaluate(time), value, 1e-5f) << time;

    // Faster than the straight line on the way up, and the top key stays the top.
    EXPECT_GT(jump.Evaluate(0.175f), 1.25f);
    // Steps through the keyed span a millisecond at a time, because a slope other than 0 at the
    // middle key would lift the curve above 2.5 beside it, where checking the keys alone misses
    // it.
    float highest = 0;
    for (int i = 0; i <= 700; ++i) highest = std::max(highest, jump.Evaluate(i / 1000.0f));
    EXPECT_LE(highest, 2.5f + 1e-5f);
}

TEST(AnimationCurve, ExplicitSlopesShapeTheSpanInEitherKeyForm) {
    for (const char* text : {"[[0, 0, 0, 0], [1, 1, 0, 0]]", R"([{"time": 0, "value": 0, "out": 0},
                                                                 {"time": 1, "value": 1, "in": 0}])"}) {
        const AnimationCurve ease = ReadCurve(text);
        // With both slopes 0 the span is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. The
        // midpoint is 0.5 on a straight line too, so this check is the one that shows the shape.
        EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f) << text;
        EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f) << text;
    }
    EXPECT_THROW(ReadCurve("[[1, 0], [0.5, 1]]"), engine::LoadError);
    EXPECT_THROW(ReadCurve("[[0, \"high\"]]"), engine::LoadError);
}

TEST(Easing, EveryPresetRunsFromZeroToOneAndTheBackOnesOvershoot) {
    for (size_t i = 0; i < std::size(engine::EnumNames<Ease>::names); ++i) {
        // Relies on the presets being numbered from 0 in the same order as their names.
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(engine::ApplyEase(ease, 0), 0, 1e-5f) << engine::EnumNames<Ease>::names[i];
        EXPECT_NEAR(engine::ApplyEase(ease, 1), 1, 1e-5f) << engine::EnumNames<Ease>::names[i];
    }
    float highest = 0;
    float lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, engine::ApplyEase(Ease::backOut, i / 100.0f));
        lowest = std::min(lowest, engine::ApplyEase(Ease::backIn, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
    // 1 - (1 - 0.5)² = 0.75; the quadratic ease in would give 0.25.
    EXPECT_FLOAT_EQ(engine::ApplyEase(Ease::quadOut, 0.5f), 0.75f);
}

TEST(Tween, ReachesItsTargetAndStaysThere) {
    engine::Tween<engine::Vec3> slide;
    slide.Start(engine::Vec3(0), engine::Vec3(1, 2, 3), 0.5f, Ease::linear);
    EXPECT_EQ(slide.Advance(0.25f), engine::Vec3(0.5f, 1, 1.5f));
    EXPECT_FALSE(slide.Done());
    // This brings the elapsed time to 1.25 s of a 0.5 s run, so the value must stop at the target
    // instead of carrying on past it.
    EXPECT_EQ(slide.Advance(1), engine::Vec3(1, 2, 3));
    EXPECT_TRUE(slide.Done());

    engine::Tween<float> instant;
    // A duration of 0 must give the target at once, even when no time passes, and not the result
    // of dividing 0 by 0.
    instant.Start(4, 9, 0);
    EXPECT_EQ(instant.Advance(0), 9);
}

}  // namespace
