#pragma once
/// Plays the world's AudioSources on the sound device. Created after the World and destroyed before it; while it
/// lives it is the world's AudioSystem service, which AudioSources use to start and stop their sound.
///
/// Whether a source is playing is kept here in frame time, not read back from the device: a one-shot plays for
/// its clip's length divided by its pitch, in unscaled seconds (sound goes on at time scale 0, so music plays on
/// in pause). The game therefore sees the same sources busy and free with a sound card, without one and in tests;
/// the device only makes them heard. A voice that has ended is left to finish on the device and then recycled.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_clip.h"
#include "engine/runtime/system.h"
#include "engine/scene/ref.h"

namespace engine {

class AudioSource;
class World;

class AudioSystem : public System {
public:
    AudioSystem(World& world, AudioDevice device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Advances the voices by the frame's unscaled time, passes volume and pitch changes to the device, and ends
    /// one-shots whose clip is over.
    void Animate(World& world, float dt, float realDt) override;

    AudioDevice& Device() { return device; }
    /// Scales everything heard, 0..1.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume; }
    /// Sources playing now.
    size_t PlayingCount() const { return voices.size(); }
    /// The names of the clips playing now, sorted: the looping ones (music, engines) or the one-shots.
    std::vector<std::string> ClipsPlaying(bool loops) const;

private:
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> owner;  ///< Null once the source is gone: a new source at its address is not its owner.
        SoundRef clip;
        unsigned source = 0;  ///< The device's source, 0 when the device is silent or out of sources.
        double position = 0;  ///< Seconds into the clip.
        float volume = -1, pitch = -1;
        bool loop = false;
    };

    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    Voice* Find(const AudioSource& source);
    void Sync(Voice& voice, const AudioSource& source);
    unsigned AcquireSource();
    void RecycleFinished();
    unsigned Buffer(const SoundRef& clip);

    World& world;
    AudioDevice device;
    std::vector<Voice> voices;
    std::vector<unsigned> draining;  ///< Device sources of ended voices, still sounding their last samples.
    std::vector<unsigned> spare;
    std::unordered_map<const SoundClip*, std::pair<SoundRef, unsigned>> buffers;
    float masterVolume = 1;
};

}  // namespace engine
