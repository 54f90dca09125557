#pragma once
/// The "color" and "alpha" properties that every tinted interface element gives its clips.
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Applies an animated "color" (3 or 4 values) or "alpha" (1 value) to `color`; false for any other property.
inline bool SetAnimatedColor(std::string_view property, const float* values, int count, Color& color) {
    if (property == "color" && count >= 3) {
        color = Color(values[0], values[1], values[2], count >= 4 ? values[3] : color.w);
        return true;
    }
    if (property == "alpha" && count >= 1) {
        color.w = values[0];
        return true;
    }
    return false;
}

inline bool IsAnimatedColor(std::string_view property) { return property == "color" || property == "alpha"; }

}  // namespace engine
