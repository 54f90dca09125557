/*
 * Empties SDL's event queue in one call, passing keys and left-button pointer events on to Input
 * in the order they came. Window changes are not acted on here but gathered into flags for the
 * caller.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <optional>

namespace engine {

namespace {
// Matches the key's symbol, not its place on the keyboard, so W/A/S/D follow the user's layout.
// Keys without a mapping give nullopt and are dropped by the caller. Escape and the back button
// share one Key, so releasing either ends the hold for both.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's back button
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}
}  // namespace

WindowEvents PumpSdlEvents(Input& input) {
    // The flags only ever go from false to true during a call: ten size changes still give one
    // `resized`, and when both `minimised` and `restored` are set their order is lost.
    WindowEvents changes;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                input.RequestQuit();
                break;
            case SDL_KEYDOWN:
                // The system's auto-repeat is dropped, so holding a key counts as one press.
                if (e.key.repeat) break;
                if (auto k = KeyOf(e.key.keysym.sym)) input.PressKey(*k);
                break;
            case SDL_KEYUP:
                if (auto k = KeyOf(e.key.keysym.sym)) input.ReleaseKey(*k);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.Pointer({PointerEvent::Kind::Down, Vec2(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.Pointer({PointerEvent::Kind::Up, Vec2(e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is down, as a finger has no position
                // when it isn't touching. Hovering therefore leaves Input's pointer position where
                // it was.
                if (e.motion.state & SDL_BUTTON_LMASK)
                    input.Pointer({PointerEvent::Kind::Move, Vec2(e.motion.x, e.motion.y)});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // SDL sends SIZE_CHANGED for resizes made by the program as well as by the
                    // user; RESIZED covers only the latter.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        changes.resized = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        changes.minimised = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        changes.restored = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        changes.focusLost = true;
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return changes;
}

}  // namespace engine
