#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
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

/// The part of the interface an element belongs to: the child of its canvas on the way to it (the menu, a box,
/// the run's display). Elements of different parts may lie over each other; a box covers the menu behind it.
const Node* PartOf(const Node& node) {
    const Node* part = &node;
    for (const Node* up = node.Parent(); up; part = up, up = up->Parent())
        if (up->Get<Canvas>()) return part;
    return part;
}

/// Whether `inner` is `outer` or lies inside it.
bool Within(const Node* inner, const Node& outer) {
    for (; inner; inner = inner->Parent())
        if (inner == &outer) return true;
    return false;
}

/// The canvas bounds (min x, min y, max x, max y) of a box given in an element's own units, cut by its clip.
Vec4 CanvasBox(const UiFrame& frame, const UiElement& e, Vec4 local) {
    const Vec2 corners[] = {{local.x, local.y}, {local.z, local.y}, {local.x, local.w}, {local.z, local.w}};
    Vec4 b(e.toCanvas.Apply(corners[0]), e.toCanvas.Apply(corners[0]));
    for (const Vec2& c : corners) {
        const Vec2 p = e.toCanvas.Apply(c);
        b = Vec4(std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y));
    }
    if (e.clip < 0) return b;
    const Vec4& clip = frame.clips[static_cast<size_t>(e.clip)];
    return Vec4(std::max(b.x, clip.x), std::max(b.y, clip.y), std::min(b.z, clip.z), std::min(b.w, clip.w));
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

std::vector<std::string> UiSystem::FitProblems() {
    // A single line may stand a little above its rect (a line's height includes the room above capitals and below
    // descenders), so height only counts past a quarter more than the rect.
    constexpr float kSlack = 0.5f;
    constexpr float kHeightAllowance = 1.25f;
    // Shrinking to fit may not go below this: smaller letters can't be read on a phone.
    constexpr float kSmallestShrunk = 11;
    // Text and buttons of one part of the interface that cover each other by more than this, both ways.
    constexpr float kOverlap = 3;
    Impl& m = *impl;
    m.Rebuild();
    std::vector<std::string> lines;
    struct Placed {
        const UiElement* e;
        Vec4 box;  ///< Canvas units: the drawn text, or the button.
        int layer;
        std::string what;
    };
    // A blocking image over the whole canvas (a box's dimmed backdrop, a page's background) starts a new layer:
    // what lies under it is covered, not overlapped.
    std::vector<int> layers(m.frame.elements.size(), 0);
    for (size_t i = 0, layer = 0; i < m.frame.elements.size(); ++i) {
        const UiElement& e = m.frame.elements[i];
        const Vec4 b = ElementBounds(m.frame, e);
        if (e.image && e.blocks && Shown(m.frame, e, m.canvasSize) && b.x <= 0 && b.y <= 0 && b.z >= m.canvasSize.x &&
            b.w >= m.canvasSize.y)
            ++layer;
        layers[i] = static_cast<int>(layer);
    }
    auto layerOf = [&](const UiElement& e) { return layers[static_cast<size_t>(&e - m.frame.elements.data())]; };
    std::vector<Placed> placed;
    for (const UiElement& e : m.frame.elements)
        if (e.button && Shown(m.frame, e, m.canvasSize))
            placed.push_back({&e, ElementBounds(m.frame, e), layerOf(e), fmt::format("button {}", e.node->Path())});
    for (const UiElement& e : m.frame.elements) {
        if (!e.label || e.label->text.empty() || e.label->color.w <= kVisibleAlpha) continue;
        if (!Shown(m.frame, e, m.canvasSize)) continue;
        const TextBlock& block = e.label->Arrange(e.size, m.theme);
        const Vec4 b = ElementBounds(m.frame, e);
        std::string text = e.label->text;  // on one line, as the listing has one line a label
        for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
            text.replace(at, 1, "\\n");
        const std::string where =
            fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f} text {:.0f}x{:.0f} \"{}\"", e.node->Path(), b.x, b.y, b.z - b.x,
                        b.w - b.y, block.width, block.height, text);
        const bool wide = block.width > e.size.x + kSlack || block.brokeWord;
        const bool tall = block.height > e.size.y * kHeightAllowance + kSlack;
        if (wide || tall) lines.push_back(fmt::format("overflow {}", where));
        if (block.size < kSmallestShrunk && block.size < e.label->size - kSlack)
            lines.push_back(fmt::format("tiny {} at {:.1f}", where, block.size));
        if (e.label->HasMissingGlyphs()) lines.push_back(fmt::format("glyphs {}", where));
        if (e.clip >= 0) continue;
        // The drawn text's own box, which may be narrower than the rect or spill out of it.
        float left = e.size.x, right = 0;
        for (const TextLine& line : block.lines) {
            left = std::min(left, e.label->LineOffset(line));
            right = std::max(right, e.label->LineOffset(line) + line.width);
        }
        const float top = e.label->BlockTopLeft().y, bottom = top - block.height;
        placed.push_back({&e, CanvasBox(m.frame, e, Vec4(left, bottom, right, top)), layerOf(e),
                          fmt::format("label {} \"{}\"", e.node->Path(), text)});
        const Vec2 corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
        for (const Vec2& corner : corners) {
            const Vec2 p = e.toCanvas.Apply(corner);
            if (p.x < -kSlack || p.y < -kSlack || p.x > m.canvasSize.x + kSlack || p.y > m.canvasSize.y + kSlack) {
                lines.push_back(fmt::format("offscreen {}", where));
                break;
            }
        }
    }
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t k = i + 1; k < placed.size(); ++k) {
            const Placed &a = placed[i], &b = placed[k];
            if (a.layer != b.layer || PartOf(*a.e->node) != PartOf(*b.e->node)) continue;
            // turned text (the wheel's sectors) has no upright box to compare
            auto turned = [](const UiElement& e) { return std::abs(e.toCanvas.x.y) > 1e-3f; };
            if (turned(*a.e) || turned(*b.e)) continue;
            // the same words twice are one text drawn with a shadow of its own
            if (a.e->label && b.e->label && a.e->label->text == b.e->label->text) continue;
            // a button's own caption and icon lie on it
            if ((a.e->button && Within(b.e->node, *a.e->node)) || (b.e->button && Within(a.e->node, *b.e->node)))
                continue;
            // one wholly inside the other stands on it as on a background (the menu's tap-anywhere area)
            auto inside = [](Vec4 in, Vec4 out) {
                return in.x >= out.x && in.y >= out.y && in.z <= out.z && in.w <= out.w;
            };
            if (inside(a.box, b.box) || inside(b.box, a.box)) continue;
            const float wide = std::min(a.box.z, b.box.z) - std::max(a.box.x, b.box.x);
            const float high = std::min(a.box.w, b.box.w) - std::max(a.box.y, b.box.y);
            if (wide > kOverlap && high > kOverlap) lines.push_back(fmt::format("overlap {} over {}", a.what, b.what));
        }
    }
    return lines;
}

}  // namespace engine
