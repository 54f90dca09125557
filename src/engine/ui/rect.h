#pragma once
/// Placement of interface elements, and the roots they hang from.
///
/// Reference units: a portrait box 480 wide; the canvas is as high as the window's shape makes it (640 for 3:4,
/// 800 for 3:5, 1120 for 9:21), origin at its bottom-left, x right, y up. A `Rect` places its node inside the
/// parent's rectangle: the anchors are fractions of the parent (min == max: a point; apart: the element stretches
/// with the parent), `size` is added to the anchors' span, the node's local position (x, y) moves the pivot away
/// from the anchors' reference point, and the node's scale and z rotation apply about the pivot, so clips that
/// move, pop and spin nodes move interface elements too. A node without a Rect takes its parent's rectangle.
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"

namespace engine {

class Rect : public Component, public Animatable {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};  ///< Added to the span between the anchors (the whole size when they meet).
    /// Negative: off. Otherwise the element is shrunk (never grown) and moved so that it stays inside its parent
    /// with this margin all round: a dialog taller than a 3:4 screen, or one wider than a narrow one.
    float keepInside = -1;

    static void Describe(Fields<Rect>& fields) {
        fields.Value("anchorMin", &Rect::anchorMin);
        fields.Value("anchorMax", &Rect::anchorMax);
        fields.Value("pivot", &Rect::pivot);
        fields.Value("size", &Rect::size);
        fields.Value("keepInside", &Rect::keepInside);
    }

    /// Anchors at the parent's corners, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /// The size the last layout gave it, in reference units.
    Vec2 LaidOutSize() const { return laidOutSize; }

    bool SetAnimated(std::string_view property, const float* values, int count) override;
    bool HasAnimated(std::string_view property) const override;

private:
    friend struct UiLayout;  // writes laidOutSize
    Vec2 laidOutSize{0};
};

/// A root of the interface: its subtree is laid out over the whole canvas (a Rect on the canvas's own node is
/// ignored). Canvases with a higher sort order are drawn above the others and get the pointer first; a canvas
/// inside another is part of the outer one.
class Canvas : public Component {
public:
    int sortOrder = 0;

    static void Describe(Fields<Canvas>& fields) { fields.Value("sortOrder", &Canvas::sortOrder); }
};

/// Fades a subtree and switches its pointer handling as a whole (a dialog that fades in, a page being left).
class CanvasGroup : public Component, public Animatable {
public:
    float alpha = 1;
    bool interactable = true;   ///< false: buttons inside don't react, though they still block the pointer.
    bool blocksPointer = true;  ///< false: the pointer passes through everything inside.

    static void Describe(Fields<CanvasGroup>& fields) {
        fields.Value("alpha", &CanvasGroup::alpha);
        fields.Value("interactable", &CanvasGroup::interactable);
        fields.Value("blocksPointer", &CanvasGroup::blocksPointer);
    }

    bool SetAnimated(std::string_view property, const float* values, int count) override;
    bool HasAnimated(std::string_view property) const override;
};

}  // namespace engine
