/*
 * Recolours an element's vertices by their position along one axis, measured against the element's
 * own extent, so the gradient fits an element of any size. ModifyMesh finds the extent in a first
 * pass and blends the packed colours in a second, replacing the incoming colours.
 */
#include "ui/gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_frame.h"

namespace quorvane {

namespace {
uint32_t Channel(uint32_t packed, int index) { return (packed >> (8 * index)) & 0xffu; }

/// `low` moved toward `high` by `t`, channel by channel on the bytes.
uint32_t Blend(uint32_t low, uint32_t high, float t) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(Channel(low, i));
        const float b = static_cast<float>(Channel(high, i));
        // Rounds to the nearest byte instead of cutting off: halfway from 0 to 255 is 127.5,
        // stored as 128.
        const auto c = static_cast<uint32_t>(std::lround(a + (b - a) * t));
        out |= std::min(c, 255u) << (8 * i);
    }
    return out;
}
}  // namespace

void Gradient::Describe(engine::Fields<Gradient>& f) {
    f.Value("GradientType", &Gradient::gradientType);
    f.Value("Offset", &Gradient::Offset);
    f.Value("StartColor", &Gradient::StartColor);
    f.Value("EndColor", &Gradient::EndColor);
}

void Gradient::ModifyMesh(std::span<const engine::Vec2> positions, std::span<uint32_t> colors) {
    if (!Active() || positions.empty()) return;
    const int axis = gradientType == GradientType::Horizontal ? 0 : 1;
    float lowest = positions[0][axis], highest = lowest;
    for (const engine::Vec2& p : positions) {
        lowest = std::min(lowest, p[axis]);
        highest = std::max(highest, p[axis]);
    }
    const float span = highest - lowest;
    const uint32_t start = engine::PackColor(StartColor);
    const uint32_t end = engine::PackColor(EndColor);
    for (size_t i = 0; i < positions.size() && i < colors.size(); ++i) {
        const float along = span > 0 ? (positions[i][axis] - lowest) / span : 1.0f;  // a flat element takes the top
        // With an Offset of 0.25, a vertex three quarters along gets 0.5, an even mix. The clamp
        // keeps shifted values between the two end colours.
        colors[i] = Blend(end, start, std::clamp(along - Offset, 0.0f, 1.0f));
    }
}

}  // namespace quorvane
