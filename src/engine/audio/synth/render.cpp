#include "engine/audio/synth/render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth/space.h"
#include "engine/audio/synth/voice.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine::synth {

namespace {

constexpr float kTrimBelow = 1e-4f;      ///< An effect's tail ends where it stays under this share of its peak.
constexpr double kFadeSeconds = 0.008;   ///< Fade at the end of a trimmed effect.
constexpr double kMaxTailSeconds = 8;    ///< Longest ring-out rendered past the last note or the loop's end.
constexpr double kMaxCachedSeconds = 4;  ///< Longer notes are rarely repeated exactly and aren't kept.

/// The stereo mix being built, with the mono bus that feeds the room.
struct Mix {
    std::vector<float> left, right, room;

    explicit Mix(size_t frames) : left(frames), right(frames), room(frames) {}

    void Add(const std::vector<float>& note, size_t at, float pan, float send) {
        const float angle = (pan + 1) * 0.25f * 3.14159265f;
        const float gl = std::cos(angle), gr = std::sin(angle);
        const size_t n = std::min(note.size(), left.size() - std::min(at, left.size()));
        for (size_t i = 0; i < n; ++i) {
            left[at + i] += note[i] * gl;
            right[at + i] += note[i] * gr;
        }
        if (send <= 0) return;
        for (size_t i = 0; i < n; ++i) room[at + i] += note[i] * send;
    }
};

double TailSeconds(const Score& score) {
    double tail = 0.05;
    for (const auto& in : score.instruments)
        if (in.echoMix > 0) tail = std::max<double>(tail, Echo::Tail(in.echoTime, in.echoFeedback));
    if (score.reverb.mix > 0) tail = std::max<double>(tail, Room::Tail(score.reverb));
    return std::min(tail, kMaxTailSeconds);
}

size_t ToFrames(double seconds) { return static_cast<size_t>(std::max(0.0, std::round(seconds * kSampleRate))); }

/// Renders notes, reusing the samples of notes heard before: drum hits and repeated riffs cost one render each.
class NoteCache {
public:
    const std::vector<float>& Get(const Score& score, const NoteEvent& note) {
        const Key key{note.instrument, note.pitchFrom, note.pitchTo, ToFrames(note.gate), note.velocity};
        if (auto it = notes.find(key); it != notes.end()) return it->second;
        const auto& in = score.instruments[note.instrument];
        const uint32_t seed = 0x51ed270bu + static_cast<uint32_t>(note.instrument) * 7919u;
        scratch = RenderNote(in, note, seed);
        if (NoteLength(in, note) > kMaxCachedSeconds) return scratch;
        return notes.emplace(key, std::move(scratch)).first->second;
    }

private:
    using Key = std::tuple<int, float, float, size_t, float>;
    std::map<Key, std::vector<float>> notes;
    std::vector<float> scratch;
};

void FoldTail(std::vector<float>& channel, size_t length) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

size_t AudibleEnd(const Mix& mix) {
    float peak = 0;
    for (size_t i = 0; i < mix.left.size(); ++i)
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    const float floor = peak * kTrimBelow;
    size_t end = mix.left.size();
    while (end > 1 && std::fabs(mix.left[end - 1]) <= floor && std::fabs(mix.right[end - 1]) <= floor) --end;
    return end;
}

void FadeOut(std::vector<float>& channel) {
    const size_t fade = std::min(channel.size(), ToFrames(kFadeSeconds));
    for (size_t i = 0; i < fade; ++i)
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

Pcm Quantise(const std::vector<const std::vector<float>*>& channels, float levelDb) {
    float peak = 0;
    for (const auto* c : channels)
        for (float s : *c) peak = std::max(peak, std::fabs(s));
    const float scale = peak > 0 ? std::pow(10.0f, levelDb / 20.0f) / peak : 0.0f;
    Pcm pcm;
    pcm.channels = static_cast<int>(channels.size());
    const size_t frames = channels[0]->size(), count = channels.size();
    pcm.samples.resize(frames * count);
    const float toInt = scale * 32767.0f;
    for (size_t c = 0; c < count; ++c) {
        const float* in = channels[c]->data();
        int16_t* out = pcm.samples.data() + c;
        for (size_t i = 0; i < frames; ++i) {
            const float v = std::clamp(in[i] * toInt, -32767.0f, 32767.0f);
            out[i * count] = static_cast<int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
        }
    }
    return pcm;
}

/// Treats the vanishing values at the end of every decay as zero while it lives: computing with them (denormal
/// numbers) is many times slower, and the reverb and echoes are full of them.
class FlushTinyToZero {
public:
#if defined(__SSE__)
    FlushTinyToZero() : saved(_mm_getcsr()) { _mm_setcsr(saved | kFlushToZero | kDenormalsAreZero); }
    ~FlushTinyToZero() { _mm_setcsr(saved); }

private:
    static constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
    unsigned saved;
#endif
};

}  // namespace

Pcm RenderScore(const Score& score) {
    const FlushTinyToZero flush;
    double end = score.loop ? score.loopLength : 0;
    for (const auto& note : score.notes)
        end = std::max(end, note.start + NoteLength(score.instruments[note.instrument], note));
    Mix mix(ToFrames(end + TailSeconds(score)) + 1);

    // Instruments with an echo gather their notes on a bus of their own first.
    std::map<int, std::vector<float>> echoBuses;
    NoteCache cache;
    for (const auto& note : score.notes) {
        const auto& in = score.instruments[note.instrument];
        const auto& samples = cache.Get(score, note);
        const size_t at = ToFrames(note.start);
        if (in.echoMix <= 0) {
            mix.Add(samples, at, in.pan, in.send);
            continue;
        }
        auto& bus = echoBuses[note.instrument];
        bus.resize(mix.left.size());
        for (size_t i = 0; i < samples.size() && at + i < bus.size(); ++i) bus[at + i] += samples[i];
    }
    for (auto& [index, bus] : echoBuses) {
        const auto& in = score.instruments[index];
        Echo(in.echoTime, in.echoFeedback).Apply(bus, in.echoMix);
        mix.Add(bus, 0, in.pan, in.send);
    }
    if (score.reverb.mix > 0) Room(score.reverb).Apply(mix.room, mix.left, mix.right, score.reverb.mix);

    if (score.loop) {
        const size_t length = std::max<size_t>(1, ToFrames(score.loopLength));
        FoldTail(mix.left, length);
        FoldTail(mix.right, length);
        return Quantise({&mix.left, &mix.right}, score.levelDb);
    }
    const size_t audible = AudibleEnd(mix);
    std::vector<float> mono(audible);
    for (size_t i = 0; i < audible; ++i) mono[i] = (mix.left[i] + mix.right[i]) * 0.70710678f;
    FadeOut(mono);
    return Quantise({&mono}, score.levelDb);
}

}  // namespace engine::synth
