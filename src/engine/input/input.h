#pragma once
/// Keys and pointers of one frame. The window's events (or the driver's, through the same calls) are fed in
/// before the frame runs; the mouse is the finger. Positions are in window pixels, y down.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Escape, Enter, Backspace, F1, F2, F3, Count };

struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position;  ///< Window pixels, y down.
    int id = 0;
};

class Input {
public:
    // --- fed by the window or the driver, before a frame -------------------------------------------------------
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Pointer(PointerEvent event);
    void RequestQuit() { quitRequested = true; }
    /// Called by the runtime after a frame: this frame's presses and events are consumed.
    void EndFrame();

    // --- read by the game during a frame --------------------------------------------------------------------------
    bool KeyHeld(Key key) const { return held[static_cast<int>(key)]; }
    /// True on the frame the key went down.
    bool KeyPressed(Key key) const { return pressed[static_cast<int>(key)]; }
    const std::vector<PointerEvent>& PointerEvents() const { return events; }
    bool PointerHeld() const { return pointerDown; }
    Vec2 PointerPosition() const { return pointerPosition; }
    bool QuitRequested() const { return quitRequested; }

    /// Set by the interface when it consumed a pointer press (a button was hit), so gestures can ignore it.
    void MarkPointerTaken() { pointerTaken = true; }
    bool PointerTaken() const { return pointerTaken; }

private:
    bool held[static_cast<int>(Key::Count)] = {};
    bool pressed[static_cast<int>(Key::Count)] = {};
    std::vector<PointerEvent> events;
    bool pointerDown = false;
    bool pointerTaken = false;
    Vec2 pointerPosition{0};
    bool quitRequested = false;
};

}  // namespace engine
