/*
 * Keeps one Voice for each playing AudioSource and advances it by frame time, while the device
 * only follows. Start binds a voice to a device source and a buffer, Sync sends changed settings,
 * and Animate drops voices that are over. A device source passes from its voice to spare, directly
 * or by way of draining, and AcquireSource hands it out again. Id 0 means there is none: the voice
 * keeps time but is not heard.
 */
#include "engine/audio/audio_system.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// The lower bound also keeps one-shots moving: at pitch 0 a one second clip still ends, after 20
// seconds.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;

float DevicePitch(float pitch) { return std::clamp(pitch, kMinPitch, kMaxPitch); }
float DeviceVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioSystem::AudioSystem(World& world, AudioDevice audioDevice) : world(world), device(std::move(audioDevice)) {
    world.SetService<AudioSystem>(this);
    if (device.IsOpen()) Log("sound: playing on {}", device.Name());
}

AudioSystem::~AudioSystem() {
    if (world.Service<AudioSystem>() == this) world.SetService<AudioSystem>(nullptr);
    // Sources can outlive the system, and nothing would clear their flags afterwards.
    for (auto& v : voices)
        if (auto* owner = v.owner.Get()) owner->playing = false;
    if (!device.IsOpen()) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    for (auto& v : voices)
        if (v.source) alDeleteSources(1, &v.source);
    for (unsigned s : draining) alDeleteSources(1, &s);
    for (unsigned s : spare) alDeleteSources(1, &s);
    for (auto& [clip, entry] : buffers) alDeleteBuffers(1, &entry.second);
}

std::vector<std::string> AudioSystem::ClipsPlaying(bool loops) const {
    std::vector<std::string> names;
    for (const auto& v : voices) {
        const AudioSource* owner = v.owner.Get();
        if (owner && v.clip && owner->loop == loops) names.push_back(v.clip->Name());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume = DeviceVolume(volume);
    if (device.IsOpen()) alListenerf(AL_GAIN, masterVolume);
}

AudioSystem::Voice* AudioSystem::Find(const AudioSource& source) {
    for (auto& v : voices)
        if (v.owner.Get() == &source) return &v;
    return nullptr;
}

void AudioSystem::Start(AudioSource& source) {
    Voice* voice = Find(source);
    if (!voice) {
        voices.push_back({Ref<AudioSource>(&source), nullptr, AcquireSource()});
        voice = &voices.back();
    }
    voice->clip = source.clip;
    voice->position = 0;
    // Neither clamp can yield -1, so Sync sees both as changed, and the negative volume makes it
    // send the loop flag too.
    voice->volume = voice->pitch = -1;  // sends both again
    source.playing = true;
    if (!voice->source) return;
    // OpenAL rejects a new buffer on a playing source, so a restart has to stop it first.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(Buffer(voice->clip)));
    // Settings go out before playback starts, so a reused source is not heard with its previous
    // owner's volume or pitch.
    Sync(*voice, source);
    alSourcePlay(voice->source);
}

void AudioSystem::Stop(AudioSource& source) {
    source.playing = false;
    auto it = std::find_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner.Get() == &source; });
    if (it == voices.end()) return;
    if (it->source) {
        alSourceStop(it->source);
        alSourcei(it->source, AL_BUFFER, 0);
        spare.push_back(it->source);
    }
    voices.erase(it);
}

void AudioSystem::Sync(Voice& voice, const AudioSource& source) {
    const float volume = DeviceVolume(source.volume), pitch = DevicePitch(source.pitch);
    const bool first = voice.volume < 0;
    if (voice.source && volume != voice.volume) alSourcef(voice.source, AL_GAIN, volume);
    if (voice.source && pitch != voice.pitch) alSourcef(voice.source, AL_PITCH, pitch);
    if (voice.source && (first || source.loop != voice.loop)) alSourcei(voice.source, AL_LOOPING, source.loop);
    voice.volume = volume;
    voice.pitch = pitch;
    voice.loop = source.loop;
}

void AudioSystem::Animate(World&, float, float realDt) {
    for (size_t i = 0; i < voices.size();) {
        Voice& v = voices[i];
        AudioSource* owner = v.owner.Get();
        if (owner) {
            Sync(v, *owner);
            // Uses the clamped pitch Sync has just stored: at pitch 2, half a second of real time
            // uses up a one second clip.
            v.position += static_cast<double>(realDt) * v.pitch;
            const double length = v.clip->Duration();
            // Keeps the overshoot: a 2 second loop at 2.1 goes on from 0.1. The length test avoids
            // a division by zero, which would make the position NaN.
            if (v.loop && length > 0) v.position = std::fmod(v.position, length);
            if (v.loop || v.position < length) {
                ++i;
                continue;
            }
            owner->playing = false;
        }
        // Over, or its source is gone: a finished one-shot still sounds its last samples on the device.
        if (v.source) {
            // A loop whose owner is gone would never end by itself, and RecycleFinished waits for
            // sources to stop playing.
            if (!owner) alSourceStop(v.source);
            draining.push_back(v.source);
        }
        // The next voice slides into slot i, so the index must not advance.
        voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
    }
    RecycleFinished();
}

void AudioSystem::RecycleFinished() {
    for (size_t i = 0; i < draining.size();) {
        // Starts as stopped, so a query that writes nothing counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(draining[i], AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            ++i;
            continue;
        }
        alSourcei(draining[i], AL_BUFFER, 0);
        spare.push_back(draining[i]);
        // The last entry fills the gap, as order doesn't matter here, and is checked next because
        // i stays put.
        draining[i] = draining.back();
        draining.pop_back();
    }
}

unsigned AudioSystem::AcquireSource() {
    if (!device.IsOpen()) return 0;
    // A spare source keeps the placement settings made below, so they are needed only once.
    if (!spare.empty()) {
        const unsigned s = spare.back();
        spare.pop_back();
        return s;
    }
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;  // out of voices: this one plays unheard
    // Sounds are not placed in space: each plays as it was made, at the listener.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
    return s;
}

unsigned AudioSystem::Buffer(const SoundRef& clip) {
    // The key is the clip's address. The entry also holds a SoundRef, so the clip stays alive and
    // its address can't pass to another clip.
    if (auto it = buffers.find(clip.get()); it != buffers.end()) return it->second.second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const auto& samples = clip->Samples();
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log("sound: '{}' can't be loaded on the device", clip->Name());
        alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    // A failed upload is stored as 0 too, so it is logged once and not tried again at each play.
    buffers.emplace(clip.get(), std::make_pair(clip, buffer));
    return buffer;
}

}  // namespace engine
