#pragma once
/// A curve of one value over time, drawn through keys: game components keep them as fields (the menu hero's jump
/// height, a coin's bob) and read them with Evaluate. Between two keys the value follows a cubic set by the keys'
/// values and slopes; before the first key and after the last the value holds.
///
/// Template form, a list of keys: [[0, 0], [0.35, 2.5], [0.7, 0]] or with explicit slopes
/// [[t, value, inSlope, outSlope], ...] or {"time": t, "value": v, "in": s, "out": s}. A key given without slopes
/// gets smooth ones (see SmoothSlopes): a lone key between rising and falling neighbours is a flat peak.
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/fields.h"

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;   ///< Value per second arriving at the key.
    float outSlope = 0;  ///< Value per second leaving the key.
};

class AnimationCurve {
public:
    std::vector<CurveKey> keys;  ///< In increasing time.

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys(std::move(keys)) {}
    /// A curve through (time, value) points with smooth slopes.
    static AnimationCurve Through(std::initializer_list<Vec2> points);

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

/// The cubic between two keys `span` seconds apart, at progress `u` in 0..1, from value `a` leaving with slope
/// `slopeA` to value `b` arriving with slope `slopeB` (slopes per second).
float HermiteSpan(float a, float slopeA, float b, float slopeB, float span, float u);

/// Smooth slopes for values `values[i * stride]` at `times[i]`: the mean of the neighbouring chords, zero where
/// the value turns (so keys set the extremes and nothing overshoots them), the one chord at the ends.
float SmoothSlope(const float* times, const float* values, int count, int stride, int index);

template <>
struct ValueCodec<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& v, LoadContext& ctx);
    static Json Write(const AnimationCurve& v);
    static void Copy(AnimationCurve& d, const AnimationCurve& s, const CloneMap&) { d = s; }
};

}  // namespace engine
