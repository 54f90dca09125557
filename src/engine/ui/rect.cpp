/*
 * Fills a parent with margins by rewriting anchors, size and node position together, and lets
 * animations set a Rect's size or a group's alpha by name, refusing unknown names and short value
 * lists.
 */
#include "engine/ui/rect.h"

namespace engine {

// Uses the current pivot, so set that first; changing it afterwards shifts the element.
void Rect::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Vec2(0, 0);
    anchorMax = Vec2(1, 1);
    // Negative because size is added to the anchors' span: margins 10 and 30 in a 480-wide parent
    // leave 440.
    size = Vec2(-(left + right), -(bottom + top));
    const Vec3 p = GetNode().LocalPosition();
    // The pivot point is the anchors' point plus the position; solve for edges at the margins.
    const float x = left * (1 - pivot.x) - right * pivot.x;
    const float y = bottom * (1 - pivot.y) - top * pivot.y;
    // Left 10 and right 30 with a centred pivot give x = -10; z is kept.
    GetNode().SetLocalPosition(Vec3(x, y, p.z));
}

bool Rect::SetAnimated(std::string_view property, const float* values, int count) {
    if (property == "size" && count >= 2) {
        size = Vec2(values[0], values[1]);
        return true;
    }
    if (property == "width" && count >= 1) {
        size.x = values[0];
        return true;
    }
    if (property == "height" && count >= 1) {
        size.y = values[0];
        return true;
    }
    return false;
}

bool Rect::HasAnimated(std::string_view property) const {
    return property == "size" || property == "width" || property == "height";
}

bool CanvasGroup::SetAnimated(std::string_view property, const float* values, int count) {
    if (property != "alpha" || count < 1) return false;
    alpha = values[0];
    return true;
}

bool CanvasGroup::HasAnimated(std::string_view property) const { return property == "alpha"; }

}  // namespace engine
