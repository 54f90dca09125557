#pragma once
/// The sound output: an OpenAL device and its one context, owned for as long as the AudioDevice lives (it is
/// move-only; the AudioSystem holds it). Three kinds:
///   - the default output (or a named one): where there is none, opening logs one line and the device is silent;
///   - a loopback device, which renders the mix into memory on request, for tests and inspection;
///   - a silent device, which plays nothing.
/// A silent device accepts every call and does nothing with it, so the game plays on the same without sound.
/// OpenAL has one current context per process: only one open AudioDevice at a time.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    /// The default output device when `name` is empty; silent, after a log line, when it can't be opened.
    static AudioDevice Open(const std::string& name = {});
    /// A device that mixes into memory at `sampleRate`, in stereo float samples; see Render. Silent, after a log
    /// line, when the loopback extension is missing.
    static AudioDevice OpenLoopback(int sampleRate = 44100);
    static AudioDevice Silent() { return AudioDevice(); }

    AudioDevice(AudioDevice&&) noexcept;
    AudioDevice& operator=(AudioDevice&&) noexcept;
    ~AudioDevice();

    /// True when sound reaches a device (real or loopback).
    bool IsOpen() const { return handles != nullptr; }
    bool IsLoopback() const;
    int SampleRate() const;
    /// The device's name as OpenAL reports it ("" when silent).
    std::string Name() const;

    /// Loopback only: mixes the next `frames` frames of everything playing and returns them, left and right
    /// interleaved. A device that is not a loopback returns silence.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    AudioDevice();

    std::unique_ptr<Handles> handles;  ///< Null when silent.
};

}  // namespace engine
