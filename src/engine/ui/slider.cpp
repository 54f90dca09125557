/*
 * Keeps a slider's number inside its range, whichever way round that range is given, and reports
 * real changes to the bound handler.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"

namespace engine {

void Slider::SetValue(float v, bool notify) {
    // Ordered first because std::clamp needs lo <= hi, while a slider may run from 10 down to 0.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    if (notify && onChanged.target && !onChanged.handler.empty())
        World::InvokeHandler(*onChanged.target, onChanged.handler, HandlerArg(value));
}

float Slider::Fraction() const {
    // Keeps its sign, so for a range from 10 to 0 the value 7.5 gives -2.5 / -10 = 0.25.
    const float span = maxValue - minValue;
    return span == 0 ? 0 : std::clamp((value - minValue) / span, 0.0f, 1.0f);
}

}  // namespace engine
