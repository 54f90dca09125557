/*
 * Turns pointer events into presses, clicks, slider positions, scratches and list scrolling.
 * ProcessInput converts each event to canvas units and hands it to PointerDown, PointerMove or
 * PointerUp, which share `press`: the one pointer being followed and what it took hold of. The
 * held widget is looked up in `frame` again for each event, because element indices do not survive
 * a rebuild.
 */
#include <algorithm>

#include "engine/ui/ui_system_impl.h"

namespace engine {

namespace {

/// How far (reference units) a press may wander before it stops being a tap and scrolls its list.
constexpr float kDragThreshold = 10;

}  // namespace

void UiSystem::Impl::ProcessInput() {
    inputRouted = true;
    const auto& events = input.PointerEvents();
    if (events.empty()) return;
    // Hit tests read `frame`, so it has to match the scene before the first event.
    Rebuild();
    for (const PointerEvent& event : events) {
        const Vec2 p = PixelsToCanvas(event.position);
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                PointerDown(p, event.id);
                break;
            case PointerEvent::Kind::Move:
                PointerMove(p, event.id);
                break;
            case PointerEvent::Kind::Up:
                PointerUp(p, event.id);
                break;
        }
        // A handler may have opened or closed a page: the next event must hit what is there now.
        if (frameStale) {
            Rebuild();
            frameStale = false;
        }
    }
}

void UiSystem::Impl::PointerDown(Vec2 p, int id) {
    if (press.down) return;  // a second finger: the first one keeps the interface
    press = Press{};
    press.down = true;
    press.id = id;
    press.start = press.last = p;
    const int hit = HitTest(frame, p, theme.buttonShape.minTouch);
    // The press stays down although it hit nothing, so other pointers are ignored until this one
    // lifts; it is just not marked as taken.
    if (hit < 0) return;
    input.MarkPointerTaken();
    const UiElement& e = frame.elements[hit];
    // `ownerList` names a list above the element, so a hit on the list itself is handled apart.
    if (e.list)
        press.list = e.list;
    else if (e.ownerList >= 0)
        press.list = frame.elements[e.ownerList].list;
    // A disabled button takes no press, but `press.list` is already set, so a drag that begins on
    // it can still scroll.
    if (e.button && e.interactable && e.button->interactable) {
        press.button = e.button;
        e.button->SetPressState(true, true);
        e.button->onPress.Invoke();
        frameStale = true;
    } else if (e.slider && e.interactable && e.slider->interactable) {
        press.slider = e.slider;
        SlideTo(*e.slider, p);
    } else if (e.scratch && e.interactable && e.scratch->interactable) {
        press.scratch = e.scratch;
        ScratchAlong(*e.scratch, p, p);
    } else if (e.list) {
        // The list's own area scrolls at once, without waiting for the drag threshold.
        StartScroll(p);
    }
}

void UiSystem::Impl::PointerMove(Vec2 p, int id) {
    if (!press.down || id != press.id) return;
    const Vec2 previous = press.last;
    press.last = p;
    // Measured from the start of the press, so slow moves add up: an offset of (6, 8) is exactly
    // 10 and still a tap, (6, 9) is a drag.
    const bool wandered = glm::length(p - press.start) > kDragThreshold;
    if (Button* button = press.button.Get()) {
        const int at = ElementOf(button);
        const bool inside = at >= 0 && HitsElement(frame, frame.elements[at], p, theme.buttonShape.minTouch);
        if (press.list && wandered) {
            // The finger is scrolling the list, not pressing the button.
            button->SetPressState(false, false);
            button->onRelease.Invoke();
            press.button.Reset();
            StartScroll(p);
        } else if (inside != button->Pressed()) {
            // Sliding off raises the button and sliding back lowers it again, while the press
            // keeps hold of it.
            button->SetPressState(true, inside);
        }
        frameStale = true;
    } else if (Slider* slider = press.slider.Get()) {
        SlideTo(*slider, p);
    } else if (ScratchSurface* scratch = press.scratch.Get()) {
        ScratchAlong(*scratch, previous, p);
    } else if (press.list && !press.scrolling && wandered) {
        StartScroll(p);
    }
    if (press.scrolling)
        if (ScrollList* list = press.list.Get()) list->Drag(ListAxis(*list, p));
}

void UiSystem::Impl::PointerUp(Vec2 p, int id) {
    if (!press.down || id != press.id) return;
    if (Button* button = press.button.Get()) {
        const int at = ElementOf(button);
        const bool inside = at >= 0 && HitsElement(frame, frame.elements[at], p, theme.buttonShape.minTouch);
        // Something may have opened over the button since it was pressed; it is then still under
        // the finger but not on top, and gets no click.
        const int top = HitTest(frame, p, theme.buttonShape.minTouch);
        const bool onTop = top >= 0 && frame.elements[top].button == button;
        button->SetPressState(false, false);
        button->onRelease.Invoke();
        // Read after onRelease, whose handlers may have disabled or hidden the button.
        if (inside && onTop && button->interactable && button->Active()) button->onClick.Invoke();
        frameStale = true;
    }
    if (press.scrolling)
        if (ScrollList* list = press.list.Get()) list->EndDrag();
    press = Press{};
}

// The pointer's place along the scroll axis in the list's own units, or 0 if the list is not in
// the frame or its transform has no inverse.
float UiSystem::Impl::ListAxis(const ScrollList& list, Vec2 p) const {
    const int at = ElementOf(&list);
    if (at < 0) return 0;
    Affine2 inverse;
    if (!frame.elements[at].toCanvas.Invert(inverse)) return 0;
    const Vec2 local = inverse.Apply(p);
    return list.vertical ? local.y : local.x;
}

void UiSystem::Impl::StartScroll(Vec2 p) {
    ScrollList* list = press.list.Get();
    if (!list) return;
    press.scrolling = true;
    // From where the finger went down, so the content stays under it once the drag is recognised.
    list->BeginDrag(ListAxis(*list, press.start));
    list->Drag(ListAxis(*list, p));
}

void UiSystem::Impl::SlideTo(Slider& slider, Vec2 p) {
    const int at = ElementOf(&slider);
    if (at < 0) return;
    const UiElement& e = frame.elements[at];
    Affine2 inverse;
    if (!e.toCanvas.Invert(inverse)) return;
    // Mirrors PaintSlider, so the knob's centre lands under the finger: width 200 and knob 40
    // leave a travel of 160, and x = 100 gives (100 - 20) / 160 = 0.5. The minimum of 1 avoids
    // dividing by zero when the slider is no wider than its knob.
    const float knob = std::min(theme.slider.knobSize, e.size.y);
    const float travel = std::max(1.0f, e.size.x - knob);
    slider.SetFraction(std::clamp((inverse.Apply(p).x - knob * 0.5f) / travel, 0.0f, 1.0f));
}

void UiSystem::Impl::ScratchAlong(ScratchSurface& surface, Vec2 from, Vec2 to) {
    const int at = ElementOf(&surface);
    if (at < 0) return;
    const UiElement& e = frame.elements[at];
    Affine2 inverse;
    if (!e.toCanvas.Invert(inverse)) return;
    surface.Fit(e.size);
    surface.Scratch(inverse.Apply(from), inverse.Apply(to));
}

}  // namespace engine
