#pragma once
/// Easing presets: how a movement's progress 0..1 maps onto its path 0..1. Clip tracks and tweens use them; the
/// "back" and "elastic" presets overshoot 1 before they settle, which is what makes a box pop rather than slide.
#include "engine/scene/fields.h"

namespace engine {

enum class Ease {
    linear,
    quadIn,
    quadOut,
    quadInOut,
    cubicIn,
    cubicOut,
    cubicInOut,
    sineInOut,
    backIn,
    backOut,
    backInOut,
    elasticOut,
    bounceOut,
};

template <>
struct EnumNames<Ease> {
    static constexpr const char* names[] = {"linear",    "quadIn",     "quadOut",   "quadInOut", "cubicIn",
                                            "cubicOut",  "cubicInOut", "sineInOut", "backIn",    "backOut",
                                            "backInOut", "elasticOut", "bounceOut"};
};

/// The eased position for progress `u`, which is clamped to 0..1. Every preset maps 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float u);

/// Finds a preset by its name; false for an unknown one.
bool EaseFromName(std::string_view name, Ease& out);

}  // namespace engine
