/*
 * Flattens the active canvases into one list of elements, each with its transform to canvas space,
 * size, opacity, clip and owners. BuildUiFrame picks and orders the canvases, then UiLayout goes
 * down each tree: Walk records a node and prepares what its children inherit, and Place or
 * PlaceInList works out each child's frame before calling Walk again. Parents come before their
 * children, so HitTest searches the list backwards to meet the topmost element first. Links
 * between elements are indices into the frame, which stay valid while its vectors grow but not
 * after the next build.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/scratch_surface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

/// Below this an element counts as invisible: it is neither drawn nor hit.
constexpr float kInvisibleAlpha = 0.004f;

// Treats a disabled component like a missing one, so a node whose Rect is switched off is laid out
// as if it had none.
template <class T>
T* Enabled(const Node& node) {
    T* c = node.Get<T>();
    return c && c->Enabled() ? c : nullptr;
}

// What a node hands down to its subtree. Walk takes it by value, so changes reach the descendants
// but not the siblings. The indices point into the frame's clips and elements, and -1 means none.
struct Inherited {
    float alpha = 1;
    int clip = -1;
    int ownerButton = -1;
    int ownerList = -1;
    bool interactable = true;
    bool blocks = true;
};

// The upright box round a possibly rotated rect, as min x, min y, max x, max y. A rect of 100 by
// 50 turned by 90 degrees gives a box 50 wide and 100 high.
Vec4 Bounds(const Affine2& toCanvas, Vec2 size) {
    const Vec2 corners[] = {toCanvas.Apply({0, 0}), toCanvas.Apply({size.x, 0}), toCanvas.Apply({0, size.y}),
                            toCanvas.Apply(size)};
    Vec4 b(corners[0], corners[0]);
    for (const Vec2& c : corners) b = Vec4(glm::min(Vec2(b.x, b.y), c), glm::max(Vec2(b.z, b.w), c));
    return b;
}

// Boxes that don't meet give a minimum above the maximum, for example 20 and 10 on x; HitsElement
// then refuses every point.
Vec4 Intersect(Vec4 a, Vec4 b) {
    return Vec4(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w));
}

/// The shrink and the move that keep a rect of `size`, its pivot at `pivotPoint`, inside `parentSize` with
/// `margin` all round (a negative margin: none).
struct KeptInside {
    float scale = 1;
    Vec2 pivotPoint;
};

// Shrinks first, then moves the pivot. A 300 × 100 rect with a centred pivot, margin 10 and a 200
// × 200 parent has 180 of room, so the scale is 0.6. The pivot must then lie at x = 100 exactly
// and at y between 40 and 160.
KeptInside KeepInside(float margin, Vec2 pivotPoint, Vec2 pivot, Vec2 size, Vec2 parentSize) {
    KeptInside kept{1, pivotPoint};
    // Also keeps an empty rect away from the divisions by its size below.
    if (margin < 0 || size.x <= 0 || size.y <= 0) return kept;
    const Vec2 room = glm::max(parentSize - 2 * margin, Vec2(0));
    kept.scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    const Vec2 below = pivot * size * kept.scale, above = (1.0f - pivot) * size * kept.scale;
    for (int axis = 0; axis < 2; ++axis) {
        const float lowest = margin + below[axis], highest = parentSize[axis] - margin - above[axis];
        // std::clamp needs ordered bounds, and a margin wider than half the parent would put
        // `highest` below `lowest`; the lower edge wins then.
        kept.pivotPoint[axis] = std::clamp(pivotPoint[axis], lowest, std::max(lowest, highest));
    }
    return kept;
}

/// The node's own frame about its pivot: position, z rotation and scale, for a rect of `size` placed with its
/// pivot at `pivotPoint`; `fitScale` shrinks it further.
Affine2 PivotFrame(const Node& node, Vec2 pivotPoint, Vec2 pivot, Vec2 size, float fitScale = 1) {
    const Vec3 scale = node.LocalScale() * fitScale;
    Affine2 frame = Affine2::Translate(pivotPoint);
    const float z = node.LocalEuler().z;
    if (z != 0) frame = frame * Affine2::Rotate(z);
    if (scale.x != 1 || scale.y != 1) frame = frame * Affine2::Scale(Vec2(scale.x, scale.y));
    // Acts first on a point: it brings the pivot to the origin, so scale and rotation work about
    // it, and local (0, 0) stays the bottom left corner.
    return frame * Affine2::Translate(-pivot * size);
}

}  // namespace

/// Friend of Rect: writes the laid-out sizes.
struct UiLayout {
    UiFrame& frame;
    const ButtonShape& buttons;

    void Place(Node& child, const Affine2& parentToCanvas, Vec2 parentSize, const Inherited& inherited) {
        const Vec3 position = child.LocalPosition();
        if (Rect* r = Enabled<Rect>(child)) {
            const Vec2 aMin = parentSize * r->anchorMin, aMax = parentSize * r->anchorMax;
            // The Rect's size is added to the span between the anchors. In a parent 400 wide,
            // anchors 0 and 1 with a size of -20 give 380; equal anchors give the size itself. A
            // negative result becomes 0.
            const Vec2 size = glm::max(aMax - aMin + r->size, Vec2(0));
            const Vec2 pivotPoint = aMin + (aMax - aMin) * r->pivot + Vec2(position.x, position.y);
            const KeptInside kept = KeepInside(r->keepInside, pivotPoint, r->pivot, size, parentSize);
            // Stores the size before any shrink by keepInside; that shrink lives only in the
            // matrix.
            r->laidOutSize = size;
            Walk(child, parentToCanvas * PivotFrame(child, kept.pivotPoint, r->pivot, size, kept.scale), size,
                 inherited);
            return;
        }
        // Without a Rect the node only moves and scales the frame, and its children are laid out
        // against the parent's size.
        const Vec3 scale = child.LocalScale();
        const Affine2 local = Affine2::Translate(Vec2(position.x, position.y)) * Affine2::Scale(Vec2(scale.x, scale.y));
        Walk(child, parentToCanvas * local, parentSize, inherited);
    }

    // Ignores the children's anchors and positions. With y up, a vertical list starts at its top
    // edge and works down, and a larger offset lifts the content. For height 300, padding and
    // spacing 8, offset 0 and children of 50 and 70, the cursor starts at 292, the children's
    // bottoms lie at 242 and 164, and the content is 16 + 50 + 8 + 70 = 144 long.
    void PlaceInList(Node& node, ScrollList& list, const Affine2& toCanvas, Vec2 size, const Inherited& inherited) {
        const Vec4 pad = list.padding;  // left, bottom, right, top
        float cursor = list.vertical ? size.y - pad.w + list.Offset() : pad.x - list.Offset();
        float content = list.vertical ? pad.w + pad.y : pad.x + pad.z;
        int placed = 0;
        for (const auto& childPtr : node.Children()) {
            Node& child = *childPtr;
            if (!child.Active()) continue;
            Rect* r = Enabled<Rect>(child);
            const Vec2 own = r ? r->size : Vec2(0);
            const Vec2 pivot = r ? r->pivot : Vec2(0.5f);
            Vec2 childSize, origin;
            if (list.vertical) {
                // Across the scrolling axis a child fills the list between the paddings; only its
                // length along the axis is its own. A child without a Rect has length 0 but still
                // takes up spacing.
                childSize = Vec2(std::max(0.0f, size.x - pad.x - pad.z), std::max(0.0f, own.y));
                origin = Vec2(pad.x, cursor - childSize.y);
                cursor -= childSize.y + list.spacing;
                content += childSize.y;
            } else {
                childSize = Vec2(std::max(0.0f, own.x), std::max(0.0f, size.y - pad.y - pad.w));
                origin = Vec2(cursor, pad.y);
                cursor += childSize.x + list.spacing;
                content += childSize.x;
            }
            // Gaps count only between children, so there is none after the last, though the cursor
            // has already moved past one.
            if (placed++ > 0) content += list.spacing;
            if (r) r->laidOutSize = childSize;
            Walk(child, toCanvas * PivotFrame(child, origin + pivot * childSize, pivot, childSize), childSize,
                 inherited);
        }
        // Gives the list the lengths that MaxOffset works with; they depend on the children just
        // placed, so this comes after the loop.
        list.SetExtent(content, list.vertical ? size.y : size.x);
    }

    void Walk(Node& node, const Affine2& toCanvas, Vec2 size, Inherited inherited) {
        // A group acts on its own node as well as on the subtree. Opacities multiply, so 0.5
        // inside 0.5 gives 0.25, while an inner group can't switch back on what an outer one has
        // switched off.
        if (CanvasGroup* g = Enabled<CanvasGroup>(node)) {
            inherited.alpha *= g->alpha;
            inherited.interactable = inherited.interactable && g->interactable;
            inherited.blocks = inherited.blocks && g->blocksPointer;
        }
        UiElement e;
        e.node = &node;
        e.toCanvas = toCanvas;
        e.size = size;
        e.alpha = inherited.alpha;
        // The clip and ownerList come from above even when this node is a list: its own clip
        // applies to its children only, and a nested list names the outer one as its owner.
        e.clip = inherited.clip;
        e.interactable = inherited.interactable;
        e.blocks = inherited.blocks;
        e.ownerList = inherited.ownerList;
        e.image = Enabled<Image>(node);
        e.label = Enabled<Label>(node);
        e.button = Enabled<Button>(node);
        e.slider = Enabled<Slider>(node);
        e.list = Enabled<ScrollList>(node);
        e.scratch = Enabled<ScratchSurface>(node);
        e.model = Enabled<ModelView>(node);
        if (e.image || e.label)
            for (const auto& c : node.Components())
                if (auto* effect = dynamic_cast<MeshEffect*>(c.get()); effect && c->Enabled()) e.effect = effect;
        const int index = static_cast<int>(frame.elements.size());
        // A button owns itself, so a button inside another is its own owner, and its children
        // belong to the inner one.
        e.ownerButton = e.button ? index : inherited.ownerButton;
        frame.elements.push_back(e);
        // The element itself is already recorded, but nothing below it is laid out, so child sizes
        // and list extents keep the values of the last layout that reached them.
        if (e.alpha <= kInvisibleAlpha) return;  // a faded-out subtree is neither drawn nor hit

        inherited.ownerButton = e.ownerButton;
        Affine2 childFrame = toCanvas;
        Vec2 childArea = size;
        // The children sit on the face, above the lip, and sink with it. With the default shape
        // and a height of 60, the lip is 8, so the content is raised by 8, or by 2 while pressed.
        // At a height of 20 the lip is cut to 6 and a press takes up all of it.
        if (e.button && e.button->style != ButtonStyle::Plain) {
            const float lip = std::min(buttons.lipDepth, size.y * 0.3f);
            const float sink = e.button->Pressed() ? std::min(buttons.pressSink, lip) : 0;
            childFrame = childFrame * Affine2::Translate(Vec2(0, lip - sink));
            // A plain button has no lip, so its content keeps the full area and just moves down by
            // half of pressSink.
            childArea.y = std::max(0.0f, size.y - lip);
        } else if (e.button && e.button->Pressed()) {
            childFrame = childFrame * Affine2::Translate(Vec2(0, -buttons.pressSink * 0.5f));
        }
        if (e.list) {
            // Clips are upright boxes in canvas space. Meeting the outer clip here means a nested
            // list needs only one index to be cut by every list round it.
            Vec4 clip = Bounds(toCanvas, size);
            if (inherited.clip >= 0) clip = Intersect(clip, frame.clips[inherited.clip]);
            frame.clips.push_back(clip);
            inherited.clip = static_cast<int>(frame.clips.size()) - 1;
            inherited.ownerList = index;
            PlaceInList(node, *e.list, childFrame, childArea, inherited);
            return;
        }
        for (const auto& child : node.Children())
            if (child->Active()) Place(*child, childFrame, childArea, inherited);
    }
};

// Rebuilds the frame from nothing on each call. The static list of canvases keeps its capacity
// between calls, and is cleared first because its old pointers may no longer be valid.
void BuildUiFrame(World& world, Vec2 canvasSize, const ButtonShape& buttons, UiFrame& frame) {
    frame.Clear();
    static thread_local std::vector<Canvas*> canvases;
    canvases.clear();
    for (const auto& root : world.Roots()) root->GetAllInTree<Canvas>(canvases, false);
    // A canvas inside another is part of the outer one's tree.
    std::erase_if(canvases, [](Canvas* c) {
        const Node* parent = c->GetNode().Parent();
        return !c->Enabled() || (parent && parent->GetInParents<Canvas>());
    });
    // By sort order, tree order among equals; an insertion sort, as there are few and it needs no buffer.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t k = i; k > 0 && canvases[k]->sortOrder < canvases[k - 1]->sortOrder; --k)
            std::swap(canvases[k], canvases[k - 1]);
    // Canvas nodes go straight to Walk and not through Place, so each fills canvasSize and its own
    // position and scale play no part.
    UiLayout layout{frame, buttons};
    for (Canvas* canvas : canvases) layout.Walk(canvas->GetNode(), Affine2{}, canvasSize, Inherited{});
}

// The clip is tested in canvas space, then the point is taken into the element's own space, where
// a rotated rect is upright again. Edges count as inside.
bool HitsElement(const UiFrame& frame, const UiElement& e, Vec2 point, float minTouch) {
    if (e.clip >= 0) {
        const Vec4& c = frame.clips[e.clip];
        if (point.x < c.x || point.y < c.y || point.x > c.z || point.y > c.w) return false;
    }
    Affine2 inverse;
    // A frame that can't be inverted, such as one scaled to zero, has no area to hit.
    if (!e.toCanvas.Invert(inverse)) return false;
    const Vec2 local = inverse.Apply(point);
    Vec2 grow(0);
    // Only buttons get a larger touch area, split evenly between both sides: with minTouch 44, a
    // 30 × 60 button gains 7 left and right and nothing above or below. The clip above still
    // limits it.
    if (e.button) grow = glm::max(Vec2(0), (Vec2(minTouch) - e.size) * 0.5f);
    return local.x >= -grow.x && local.y >= -grow.y && local.x <= e.size.x + grow.x && local.y <= e.size.y + grow.y;
}

// Returns an index into the frame's elements, or -1 when nothing is hit. It doesn't look at
// `interactable`, so the caller has to check that on the result.
int HitTest(const UiFrame& frame, Vec2 point, float minTouch) {
    for (int i = static_cast<int>(frame.elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = frame.elements[i];
        if (e.alpha <= kInvisibleAlpha || !e.blocks) continue;
        const bool active = e.button || e.slider || e.scratch || e.list;
        // Labels and images that don't block let the pointer through to what lies below.
        if (!active && !(e.image && e.image->blocksPointer)) continue;
        if (!HitsElement(frame, e, point, minTouch)) continue;
        // A picture on a button stands for the button. A blocking image outside any button is
        // returned itself and so shields what is beneath it.
        if (!active && e.ownerButton >= 0) return e.ownerButton;
        return i;
    }
    return -1;
}

// The result can be inverted, minimum above maximum, when the element lies wholly outside its
// clip.
Vec4 ElementBounds(const UiFrame& frame, const UiElement& e) {
    Vec4 b = Bounds(e.toCanvas, e.size);
    if (e.clip >= 0) b = Intersect(b, frame.clips[e.clip]);
    return b;
}

uint32_t PackColor(Color linear) {
    // Linear to sRGB through a table: colours are packed for every vertex of every frame.
    constexpr int kSteps = 4096;
    // Built once, on the first call. Even where the curve is steepest, one entry moves the result
    // by 12.92 × 255 / 4096, about 0.8 of a byte level, so no level is skipped. The extra entry is
    // for exactly 1.0.
    static const auto table = [] {
        std::array<uint8_t, kSteps + 1> t{};
        for (int i = 0; i <= kSteps; ++i) {
            const float c = static_cast<float>(i) / kSteps;
            const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
            t[i] = static_cast<uint8_t>(std::lround(s * 255.0f));
        }
        return t;
    }();
    auto channel = [](float c) {
        // The clamp keeps the index inside the table. For example, 0.5 reads entry 2048 and gives
        // 188.
        return static_cast<uint32_t>(table[std::lround(std::clamp(c, 0.0f, 1.0f) * kSteps)]);
    };
    // Alpha is coverage, not light, so it stays linear: 0.5 becomes 128.
    const auto alpha = static_cast<uint32_t>(std::lround(std::clamp(linear.w, 0.0f, 1.0f) * 255.0f));
    // Red goes into the lowest byte, so on a little-endian machine the bytes lie in memory as R,
    // G, B, A.
    return channel(linear.x) | (channel(linear.y) << 8) | (channel(linear.z) << 16) | (alpha << 24);
}

}  // namespace engine
