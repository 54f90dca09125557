#pragma once
/// A sound as 16-bit PCM at kSampleRate: mono for effects, stereo for music. Clips are made once from their text
/// scores (assets/sounds/<name>.txt) and shared: `SoundClip::Load` caches them for the life of the program, and
/// components hold them through `SoundRef`, which templates write as the sound's name ("sound": "EatCoin").
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace engine {

class SoundClip {
public:
    static constexpr int kSampleRate = 44100;

    /// The clip assets/sounds/<name>.txt, synthesised on first use and cached; throws LoadError, naming the file
    /// and line, when the score is missing or wrong.
    static std::shared_ptr<const SoundClip> Load(std::string_view name);
    /// Synthesises the named clips that aren't cached yet, side by side on worker threads, and caches them; the
    /// game calls it once at start-up with AssetNames(). Throws the first LoadError, like Load.
    static void Preload(const std::vector<std::string>& names);
    /// A clip from score text (tests, tools); not cached. `file` names the score in error messages.
    static std::shared_ptr<const SoundClip> FromScore(std::string name, std::string_view score,
                                                      const std::string& file);
    /// A clip from samples (interleaved when `channels` is 2).
    static std::shared_ptr<const SoundClip> FromSamples(std::string name, int channels, std::vector<int16_t> samples);
    /// The names of every sound in assets/sounds, sorted.
    static std::vector<std::string> AssetNames();

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return kSampleRate; }
    const std::vector<int16_t>& Samples() const { return samples; }
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    /// Seconds at pitch 1.
    double Duration() const { return static_cast<double>(Frames()) / kSampleRate; }

    SoundClip(std::string name, int channels, std::vector<int16_t> samples)
        : name(std::move(name)), channels(channels), samples(std::move(samples)) {}

private:
    std::string name;
    int channels;
    std::vector<int16_t> samples;
};

/// A component field that names a sound; null when unset.
using SoundRef = std::shared_ptr<const SoundClip>;

/// Template form: the sound's name, or null. An unknown sound is a load error.
template <>
struct ValueCodec<SoundRef> {
    static void Read(const Json& j, SoundRef& v, LoadContext& ctx);
    static Json Write(const SoundRef& v) { return v ? Json(v->Name()) : Json(nullptr); }
    static void Copy(SoundRef& d, const SoundRef& s, const CloneMap&) { d = s; }
};

}  // namespace engine
