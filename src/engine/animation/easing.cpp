/*
 * Maps a movement's progress to an eased position with one closed formula per preset, and finds
 * presets by name. Nothing is kept between calls, so the result depends only on the preset and the
 * progress.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// How far the back presets pull behind the start or push past the end: about 10 % of the distance.
constexpr float kBackOvershoot = 1.70158f;
/// Period of the elastic wobble, as a fraction of the movement.
constexpr float kElasticPeriod = 0.3f;

float BounceOut(float u) {
    // Four falling arcs, each a parabola, the last ones smaller.
    constexpr float kScale = 7.5625f;
    constexpr float kStep = 2.75f;
    // The first arc rises to 1 at u = 1 / 2.75. Each later arc shifts u to its own lowest point
    // and adds that point's height, so neighbouring arcs meet at 1; the last ends at 0.015625 +
    // 0.984375 = 1.
    if (u < 1 / kStep) return kScale * u * u;
    if (u < 2 / kStep) {
        u -= 1.5f / kStep;
        return kScale * u * u + 0.75f;
    }
    if (u < 2.5f / kStep) {
        u -= 2.25f / kStep;
        return kScale * u * u + 0.9375f;
    }
    u -= 2.625f / kStep;
    return kScale * u * u + 0.984375f;
}

}  // namespace

float ApplyEase(Ease ease, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
        case Ease::linear:
            return u;
        case Ease::quadIn:
            return u * u;
        case Ease::quadOut:
            return 1 - (1 - u) * (1 - u);
        case Ease::quadInOut:
            return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        case Ease::cubicIn:
            return u * u * u;
        case Ease::cubicOut:
            return 1 - (1 - u) * (1 - u) * (1 - u);
        case Ease::cubicInOut:
            return u < 0.5f ? 4 * u * u * u : 1 - 4 * (1 - u) * (1 - u) * (1 - u);
        case Ease::sineInOut:
            return 0.5f - 0.5f * std::cos(kPi * u);
        case Ease::backIn:
            return u * u * ((kBackOvershoot + 1) * u - kBackOvershoot);
        case Ease::backOut: {
            const float v = u - 1;
            return 1 + v * v * ((kBackOvershoot + 1) * v + kBackOvershoot);
        }
        case Ease::backInOut: {
            constexpr float s = kBackOvershoot * 1.525f;
            // Both halves give 0.5 at u = 0.5, so the movement has no jump in the middle.
            if (u < 0.5f) return 2 * u * u * ((s + 1) * 2 * u - s);
            const float v = 2 * u - 2;
            return 0.5f * (v * v * ((s + 1) * v + s) + 2);
        }
        case Ease::elasticOut:
            // Without this the formula would end at about 1.0005 instead of 1.
            if (u == 0 || u == 1) return u;
            return std::pow(2.0f, -10 * u) * std::sin((u - kElasticPeriod / 4) * (2 * kPi) / kElasticPeriod) + 1;
        case Ease::bounceOut:
            return BounceOut(u);
    }
    return u;
}

bool EaseFromName(std::string_view name, Ease& out) {
    int i = 0;
    for (const char* n : EnumNames<Ease>::names) {
        if (name == n) {
            // The position in the name list becomes the enum value, so the names must stay in the
            // order of the enumerators. An unknown name leaves `out` untouched.
            out = static_cast<Ease>(i);
            return true;
        }
        ++i;
    }
    return false;
}

}  // namespace engine
