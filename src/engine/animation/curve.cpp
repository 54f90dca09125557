/*
 * Evaluates curves made of cubic Hermite spans and builds them from points or JSON. Slopes that
 * aren't given are derived from neighbouring keys, so they are computed in a second pass, once all
 * keys are known. Evaluation finds the two keys around a time and blends their values and slopes.
 * It relies on keys being in increasing time.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cstddef>

namespace engine {

float HermiteSpan(float a, float slopeA, float b, float slopeB, float span, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The slopes are per second while u runs from 0 to 1, so each is multiplied by span. At u = 0
    // only a remains and at u = 1 only b. With a = 0, b = 1 and flat slopes, u = 0.25 gives
    // 0.15625.
    return (2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * slopeA * span + (-2 * u3 + 3 * u2) * b +
           (u3 - u2) * slopeB * span;
}

float SmoothSlope(const float* times, const float* values, int count, int stride, int index) {
    if (count < 2) return 0;
    auto chord = [&](int i) {  // from key i to key i + 1
        const float dt = times[i + 1] - times[i];
        const auto at = [&](int key) { return values[static_cast<ptrdiff_t>(key) * stride]; };
        // Keys at equal times count as flat, which avoids a division by zero.
        return dt > 0 ? (at(i + 1) - at(i)) / dt : 0.0f;
    };
    if (index == 0) return chord(0);
    if (index == count - 1) return chord(count - 2);
    const float before = chord(index - 1);
    const float after = chord(index);
    // A product of 0 or less means the value turns or one side is flat. For keys (0, 0), (0.35,
    // 2.5), (0.7, 0) the chords are about 7.14 and -7.14, so the middle slope is 0.
    if (before * after <= 0) return 0;
    return (before + after) / 2;
}

// Points keep the order given, which must be increasing time for Evaluate's search.
AnimationCurve AnimationCurve::Through(std::initializer_list<Vec2> points) {
    std::vector<float> times, values;
    for (const Vec2& p : points) {
        times.push_back(p.x);
        values.push_back(p.y);
    }
    AnimationCurve curve;
    const int count = static_cast<int>(times.size());
    for (int i = 0; i < count; ++i) {
        const float slope = SmoothSlope(times.data(), values.data(), count, 1, i);
        curve.keys.push_back({times[i], values[i], slope, slope});
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave a time strictly inside the curve, so a later key exists and it
    // has one before it; both iterators are valid.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return HermiteSpan(a.value, a.outSlope, b.value, b.inSlope, span, (time - a.time) / span);
}

void ValueCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext& ctx) {
    if (!j.is_array()) ThrowFieldError(ctx, "a curve is a list of keys");
    v.keys.clear();
    // Runs parallel to v.keys and marks the keys whose slopes must wait until their neighbours are
    // read.
    std::vector<bool> needsSlope;
    for (const Json& k : j) {
        CurveKey key;
        bool slopesGiven = false;
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            for (const Json& n : k)
                if (!n.is_number()) ThrowFieldError(ctx, "a curve key holds numbers");
            key.time = k[0].get<float>();
            key.value = k[1].get<float>();
            if (k.size() == 4) {
                key.inSlope = k[2].get<float>();
                key.outSlope = k[3].get<float>();
                slopesGiven = true;
            }
        } else if (k.is_object()) {
            for (auto& [name, n] : k.items()) {
                if (!n.is_number()) ThrowFieldError(ctx, "a curve key holds numbers");
                if (name == "time")
                    key.time = n.get<float>();
                else if (name == "value")
                    key.value = n.get<float>();
                else if (name == "in")
                    key.inSlope = n.get<float>();
                else if (name == "out")
                    key.outSlope = n.get<float>();
                else
                    ThrowFieldError(ctx, "unknown curve key field '" + name + "'");
            }
            // One given slope is enough to turn smoothing off; the other then stays 0.
            slopesGiven = k.contains("in") || k.contains("out");
        } else {
            ThrowFieldError(ctx, "a curve key is [time, value], [time, value, in, out] or an object");
        }
        // Equal times are refused too, so neighbouring keys have a positive span.
        if (!v.keys.empty() && key.time <= v.keys.back().time)
            ThrowFieldError(ctx, "curve keys must be in increasing time");
        v.keys.push_back(key);
        needsSlope.push_back(!slopesGiven);
    }
    std::vector<float> times, values;
    for (const CurveKey& k : v.keys) {
        times.push_back(k.time);
        values.push_back(k.value);
    }
    const int count = static_cast<int>(v.keys.size());
    for (int i = 0; i < count; ++i) {
        if (!needsSlope[i]) continue;
        v.keys[i].inSlope = v.keys[i].outSlope = SmoothSlope(times.data(), values.data(), count, 1, i);
    }
}

Json ValueCodec<AnimationCurve>::Write(const AnimationCurve& v) {
    Json out = Json::array();
    // Writes four numbers per key, so smoothed slopes come back as explicit ones and are not
    // computed again.
    for (const CurveKey& k : v.keys) out.push_back(Json::array({k.time, k.value, k.inSlope, k.outSlope}));
    return out;
}

}  // namespace engine
