#pragma once
/// Haptic pulses of three kinds. The desktop rumbles the first device that can (a game pad, a wheel) and does
/// nothing where none is plugged in.
#include <memory>
#include <vector>

namespace engine {

enum class HapticKind { Success, Warning, Failure };

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Pulse(HapticKind kind) = 0;
};

/// Looks for a rumbling device at its first pulse, once.
class RumbleVibration : public Vibration {
public:
    RumbleVibration();
    ~RumbleVibration() override;
    RumbleVibration(const RumbleVibration&) = delete;
    RumbleVibration& operator=(const RumbleVibration&) = delete;

    void Pulse(HapticKind kind) override;

private:
    class Device;

    std::unique_ptr<Device> device;
    bool looked = false;
};

class RecordingVibration : public Vibration {
public:
    std::vector<HapticKind> pulses;
    void Pulse(HapticKind kind) override { pulses.push_back(kind); }
};

}  // namespace engine
