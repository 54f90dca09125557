#include "engine/platform/vibration.h"

#include <SDL.h>

namespace engine {
namespace {

struct Rumble {
    float strength;  ///< 0..1
    Uint32 milliseconds;
};

constexpr Rumble RumbleFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::Success:
            return {0.35f, 80};
        case HapticKind::Warning:
            return {0.6f, 150};
        case HapticKind::Failure:
            return {0.9f, 250};
    }
    return {0, 0};
}

}  // namespace

RumbleVibration::~RumbleVibration() {
    if (device) SDL_HapticClose(device);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleVibration::OpenDevice() {
    looked = true;
    subsystem = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem) return;
    for (int index = 0; index < SDL_NumHaptics() && !device; ++index) {
        SDL_Haptic* candidate = SDL_HapticOpen(index);
        if (!candidate) continue;
        if (SDL_HapticRumbleSupported(candidate) == SDL_TRUE && SDL_HapticRumbleInit(candidate) == 0)
            device = candidate;
        else
            SDL_HapticClose(candidate);
    }
}

void RumbleVibration::Pulse(HapticKind kind) {
    if (!looked) OpenDevice();
    if (!device) return;
    const Rumble rumble = RumbleFor(kind);
    SDL_HapticRumblePlay(device, rumble.strength, rumble.milliseconds);
}

}  // namespace engine
