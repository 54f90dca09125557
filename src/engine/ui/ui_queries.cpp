#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system_impl.h"

namespace engine {

namespace {

/// The smallest visible part, in reference units, for an element to count as shown.
constexpr float kVisibleExtent = 0.5f;
constexpr float kVisibleAlpha = 0.01f;

bool EndsWithPath(const std::string& path, std::string_view tail) {
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

bool Matches(const UiElement& e, std::string_view name) {
    if (e.button->HandlerName() == name || e.node->name == name) return true;
    const std::string path = e.node->Path();
    return path == name || EndsWithPath(path, name);
}

}  // namespace

namespace {

bool Shown(const UiFrame& frame, const UiElement& e, Vec2 canvas) {
    if (e.alpha <= kVisibleAlpha) return false;
    Vec4 b = ElementBounds(frame, e);
    b = Vec4(std::max(b.x, 0.0f), std::max(b.y, 0.0f), std::min(b.z, canvas.x), std::min(b.w, canvas.y));
    return b.z - b.x >= kVisibleExtent && b.w - b.y >= kVisibleExtent;
}

Vec2 VisibleCentre(const UiFrame& frame, const UiElement& e, Vec2 canvas) {
    Vec4 b = ElementBounds(frame, e);
    b = Vec4(std::max(b.x, 0.0f), std::max(b.y, 0.0f), std::min(b.z, canvas.x), std::min(b.w, canvas.y));
    return Vec2((b.x + b.z) * 0.5f, (b.y + b.w) * 0.5f);
}

}  // namespace

Button* UiSystem::FindButton(std::string_view nameOrPath) {
    Impl& m = *impl;
    m.Rebuild();
    int best = -1;
    bool bestCovered = true;
    for (int i = static_cast<int>(m.frame.elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = m.frame.elements[i];
        if (!e.button || !Matches(e, nameOrPath) || !Shown(m.frame, e, m.canvasSize)) continue;
        const int top = HitTest(m.frame, VisibleCentre(m.frame, e, m.canvasSize), m.theme.buttonShape.minTouch);
        const bool covered = top != i;
        if (best < 0 || (bestCovered && !covered)) {
            best = i;
            bestCovered = covered;
        }
    }
    return best >= 0 ? m.frame.elements[best].button : nullptr;
}

bool UiSystem::IsCoveredAt(const Button& button, Vec2 reference) {
    Impl& m = *impl;
    m.Rebuild();
    const int top = HitTest(m.frame, reference, m.theme.buttonShape.minTouch);
    return top < 0 || m.frame.elements[top].button != &button;
}

bool UiSystem::TapPoint(std::string_view nameOrPath, Vec2& reference, std::string& whyNot) {
    Button* button = FindButton(nameOrPath);
    Impl& m = *impl;
    if (!button) {
        whyNot = fmt::format("no visible button '{}'", nameOrPath);
        return false;
    }
    const int at = m.ElementOf(button);
    reference = VisibleCentre(m.frame, m.frame.elements[at], m.canvasSize);
    const int top = HitTest(m.frame, reference, m.theme.buttonShape.minTouch);
    if (top != at) {
        whyNot = top < 0
                     ? fmt::format("button '{}' can't be reached", nameOrPath)
                     : fmt::format("button '{}' is covered by '{}'", nameOrPath, m.frame.elements[top].node->Path());
        return false;
    }
    return true;
}

Component* UiSystem::TopmostAt(Vec2 reference) {
    Impl& m = *impl;
    m.Rebuild();
    const int top = HitTest(m.frame, reference, m.theme.buttonShape.minTouch);
    if (top < 0) return nullptr;
    const UiElement& e = m.frame.elements[top];
    if (e.button) return e.button;
    if (e.slider) return e.slider;
    if (e.scratch) return e.scratch;
    if (e.list) return e.list;
    return e.image;
}

std::optional<Vec4> UiSystem::BoundsOf(const Node& node) {
    Impl& m = *impl;
    m.Rebuild();
    for (const UiElement& e : m.frame.elements) {
        if (e.node != &node) continue;
        const Vec4 b = ElementBounds(m.frame, e);
        return Vec4(b.x, b.y, b.z - b.x, b.w - b.y);
    }
    return std::nullopt;
}

std::vector<std::string> UiSystem::ScreenListing() {
    Impl& m = *impl;
    m.Rebuild();
    std::vector<std::string> lines;
    for (const UiElement& e : m.frame.elements) {
        if (!Shown(m.frame, e, m.canvasSize)) continue;
        const Vec4 b = ElementBounds(m.frame, e);
        const std::string where =
            fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", e.node->Path(), b.x, b.y, b.z - b.x, b.w - b.y);
        if (e.label && e.label->color.w > kVisibleAlpha && !e.label->text.empty())
            lines.push_back(fmt::format("label {} \"{}\"", where, e.label->text));
        if (e.button) lines.push_back(fmt::format("button {} {}", where, e.button->HandlerName()));
    }
    return lines;
}

}  // namespace engine
