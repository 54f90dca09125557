#pragma once
/// A clipped list whose children are laid out one after another (top to bottom, or left to right) by their Rect
/// sizes, and scrolled by dragging: it follows the finger, glides on with inertia when let go, and springs back
/// when pulled past either end. A press that starts on a button inside and then moves becomes a scroll.
#include "engine/scene/component.h"

namespace engine {

class ScrollList : public Component {
public:
    bool vertical = true;
    float spacing = 8;
    Vec4 padding{8};                  ///< Left, bottom, right, top.
    float elasticity = 0.1f;          ///< Seconds the spring takes to bring an over-pulled list back; 0: hard stop.
    float decelerationRate = 0.135f;  ///< Fraction of the glide speed left after a second.
    bool inertia = true;

    static void Describe(Fields<ScrollList>& fields) {
        fields.Value("vertical", &ScrollList::vertical);
        fields.Value("spacing", &ScrollList::spacing);
        fields.Value("padding", &ScrollList::padding);
        fields.Value("elasticity", &ScrollList::elasticity);
        fields.Value("decelerationRate", &ScrollList::decelerationRate);
        fields.Value("inertia", &ScrollList::inertia);
    }

    /// How far the content is scrolled from its start (top or left), in reference units.
    float Offset() const { return offset; }
    void SetOffset(float value);
    /// The content's length along the scrolling axis, padding included, after the last layout.
    float ContentLength() const { return contentLength; }
    float ViewLength() const { return viewLength; }
    float MaxOffset() const { return contentLength > viewLength ? contentLength - viewLength : 0; }
    bool Dragging() const { return dragging; }
    float Velocity() const { return velocity; }

    // --- driven by the UiSystem ------------------------------------------------------------------------------------
    void BeginDrag(float pointer);
    /// `pointer` is the pointer's position along the axis, in the list's units (y up for a vertical list).
    void Drag(float pointer);
    void EndDrag();
    /// Inertia and the spring, in real time (lists move while the game is paused).
    void Step(float realDt);
    void SetExtent(float content, float view) {
        contentLength = content;
        viewLength = view;
    }

private:
    float offset = 0;
    float velocity = 0;
    float contentLength = 0;
    float viewLength = 0;
    bool dragging = false;
    float dragStartPointer = 0;
    float dragStartOffset = 0;
    float dragPointer = 0;
    float lastStepOffset = 0;
    float springVelocity = 0;
};

}  // namespace engine
