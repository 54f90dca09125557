#pragma once
/// Turns the window's SDL events into `Input` calls: arrow keys and W/A/S/D, space, escape; the left mouse
/// button as the finger. Also reports window changes that the display must follow.
#include "engine/input/input.h"

namespace engine {

struct WindowEvents {
    bool resized = false;
    bool minimised = false;
    bool restored = false;
    bool focusLost = false;
};

/// Drains the SDL event queue into `input`. Returns the window changes seen.
WindowEvents PumpSdlEvents(Input& input);

}  // namespace engine
