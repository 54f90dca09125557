/*
 * Plays a short rumble for each kind of event on the first haptic device that supports it. The
 * search waits for the first `Pulse` and its result is kept; without a device, pulses do nothing.
 */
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
    // Reached just by a value outside the cases above, which gives no rumble.
    return {0, 0};
}

}  // namespace

/// The haptic subsystem and one opened device that can rumble; both let go when it goes.
class RumbleVibration::Device {
public:
    static std::unique_ptr<Device> OpenFirst() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
        for (int index = 0; index < SDL_NumHaptics(); ++index) {
            SDL_Haptic* haptic = SDL_HapticOpen(index);
            if (!haptic) continue;
            if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0)
                return std::make_unique<Device>(haptic);
            // Opened but unable to rumble, so it is closed before the next is tried.
            SDL_HapticClose(haptic);
        }
        // Balances the init above; on success the Device's destructor does this instead.
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        return nullptr;
    }

    explicit Device(SDL_Haptic* haptic) : haptic(haptic) {}
    ~Device() {
        // The device must be closed while its subsystem is still running.
        SDL_HapticClose(haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void Play(const Rumble& rumble) { SDL_HapticRumblePlay(haptic, rumble.strength, rumble.milliseconds); }

private:
    SDL_Haptic* haptic;
};

RumbleVibration::RumbleVibration() = default;
RumbleVibration::~RumbleVibration() = default;

void RumbleVibration::Pulse(HapticKind kind) {
    if (!looked) device = Device::OpenFirst();
    // Set after a failed search too, so later pulses don't open every device again.
    looked = true;
    if (device) device->Play(RumbleFor(kind));
}

}  // namespace engine
