/*
 * Forwards play and stop requests to the world's AudioSystem, which does the actual playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::Play() {
    if (!Active() || !clip) return;
    if (auto* system = GetWorld().Service<AudioSystem>()) system->Start(*this);
}

void AudioSource::Stop() {
    if (!playing) return;
    if (auto* system = GetWorld().Service<AudioSystem>()) system->Stop(*this);
    // Cleared here as well, so the flag drops even when the world has no AudioSystem.
    playing = false;
}

void AudioSource::SetClip(SoundRef value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::OnActivate() {
    if (playOnAwake) Play();
}

}  // namespace engine
