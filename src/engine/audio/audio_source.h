#pragma once
/// Plays one clip at a time from its node: one-shots (a pool of these plays the game's effects) and loops (music,
/// engines). Starting and stopping go through the world's AudioSystem; without one, Play does nothing.
///
/// Deactivating or destroying the node stops the sound, and nothing resumes it by itself: only `playOnAwake`
/// starts the clip afresh at each activation. Play on an inactive source does nothing. Changes to `volume`,
/// `pitch` and `loop` are heard from the next frame; `pitch` scales speed and with it the sound's length.
#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    SoundRef clip;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< Playback speed; 2 is an octave up and half as long.
    bool loop = false;
    bool playOnAwake = false;  ///< Play the clip from its start whenever the node becomes active.

    static void Describe(Fields<AudioSource>& fields) {
        fields.Value("clip", &AudioSource::clip);
        fields.Value("volume", &AudioSource::volume);
        fields.Value("pitch", &AudioSource::pitch);
        fields.Value("loop", &AudioSource::loop);
        fields.Value("playOnAwake", &AudioSource::playOnAwake);
        fields.Handler("Play", &AudioSource::Play);
        fields.Handler("Stop", &AudioSource::Stop);
    }

    /// Plays the clip from its start (restarting it when it is already playing).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Sets the clip; a different clip stops the one playing.
    void SetClip(SoundRef value);

private:
    friend class AudioSystem;

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnDestroy() override { Stop(); }

    bool playing = false;
};

}  // namespace engine
