/*
 * Opens an OpenAL device with one context, on a real output or as a loopback that mixes into
 * memory, and returns it as a move-only object. Both open functions fill a Handles and move it
 * into the result only after the last step that can fail. A failure therefore returns a null
 * handle, which the accessors read as silent, and the half-built Handles releases whatever it had
 * opened.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace engine {

/// The open device and its context; closing them in the right order is the destructor's one job.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    std::string name;

    ~Handles() {
        if (context) {
            // OpenAL will not destroy a context that is current, nor close a device that still has
            // contexts, hence detach, destroy, close.
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

// These are defaulted here because unique_ptr needs the complete Handles to delete it.
AudioDevice::AudioDevice() = default;
AudioDevice::AudioDevice(AudioDevice&&) noexcept = default;
AudioDevice& AudioDevice::operator=(AudioDevice&&) noexcept = default;
AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsLoopback() const { return handles && handles->loopback; }
int AudioDevice::SampleRate() const { return handles ? handles->sampleRate : 0; }
std::string AudioDevice::Name() const { return handles ? handles->name : std::string(); }

AudioDevice AudioDevice::Open(const std::string& requested) {
    auto h = std::make_unique<Handles>();
    h->device = alcOpenDevice(requested.empty() ? nullptr : requested.c_str());
    if (!h->device) {
        Log("sound: no output device{}; playing silently", requested.empty() ? "" : " '" + requested + "'");
        return AudioDevice();
    }
    // The limiter keeps a busy moment (music under several effects) from clipping at the output.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // Without the extension the attribute would be unknown to the device, so a null list asks for
    // its defaults.
    const bool limiter = alcIsExtensionPresent(h->device, "ALC_SOFT_output_limiter");
    h->context = alcCreateContext(h->device, limiter ? attributes : nullptr);
    if (!h->context || !alcMakeContextCurrent(h->context)) {
        Log("sound: the output device can't be used; playing silently");
        return AudioDevice();
    }
    if (const ALCchar* name = alcGetString(h->device, ALC_DEVICE_SPECIFIER)) h->name = name;
    alcGetIntegerv(h->device, ALC_FREQUENCY, 1, &h->sampleRate);
    AudioDevice out;
    out.handles = std::move(h);
    return out;
}

AudioDevice AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log("sound: no loopback device; playing silently");
        return AudioDevice();
    }
    auto h = std::make_unique<Handles>();
    h->device = alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    // A missing device or an unsupported format leaves the context null, so the check below
    // catches those as well as a failed creation.
    if (h->device && alcIsRenderFormatSupportedSOFT(h->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT))
        h->context = alcCreateContext(h->device, attributes);
    if (!h->context || !alcMakeContextCurrent(h->context)) {
        Log("sound: the loopback device can't be opened; playing silently");
        return AudioDevice();
    }
    h->loopback = true;
    h->sampleRate = sampleRate;
    h->name = "loopback";
    AudioDevice out;
    out.handles = std::move(h);
    return out;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats a frame, zero-filled: 256 frames give 512 values. The early return is thus
    // already silence, and a negative count gives an empty vector.
    std::vector<float> out(static_cast<size_t>(frames > 0 ? frames : 0) * 2);
    if (!IsLoopback() || frames <= 0) return out;
    alcRenderSamplesSOFT(handles->device, out.data(), frames);
    return out;
}

}  // namespace engine
