/*
 * Folds key and pointer calls into per-frame state; EndFrame clears presses and events, while held
 * keys and the pointer's position carry over.
 */
#include "engine/input/input.h"

namespace engine {

void Input::PressKey(Key key) {
    const int i = static_cast<int>(key);
    if (!held[i]) pressed[i] = true;
    held[i] = true;
}

// Leaves `pressed` set, so a tap within one frame is still seen.
void Input::ReleaseKey(Key key) { held[static_cast<int>(key)] = false; }

void Input::Pointer(PointerEvent event) {
    if (event.kind == PointerEvent::Kind::Down) {
        pointerDown = true;
        pointerTaken = false;
    }
    if (event.kind == PointerEvent::Kind::Up) pointerDown = false;
    pointerPosition = event.position;
    events.push_back(event);
}

void Input::EndFrame() {
    for (bool& p : pressed) p = false;
    events.clear();
}

}  // namespace engine
