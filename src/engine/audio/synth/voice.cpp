/*
 * Turns one note into a buffer of mono samples, by one of two paths chosen by the instrument's
 * kind. Tonal notes run through oscillators, ring modulation, vowel, filters and envelope, with
 * slow settings refreshed once a block and sound computed each sample. Drums are built whole by a
 * function of their own, then filtered and scaled. No state is kept between notes: oscillators,
 * filters and noise are made anew for each, and randomness comes from the seed passed in.
 */
#include "engine/audio/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::synth {

namespace {

/// Pitch, filter and modulation settings change every this many samples: smooth to the ear, cheap to compute.
constexpr int kControlBlock = 32;
// Sizes the oscillator arrays in RenderTone, which clamps `unison` to it.
constexpr int kMaxUnison = 8;
constexpr float kVibratoOnset = 0.15f;  ///< Seconds over which vibrato grows in, as a singer's would.
constexpr float kDrumOnset = 0.0008f;   ///< Seconds a drum takes to reach full level: a hit, not a click.

// An explicit `decay=` wins over the kind's own length. NoteLength and the drum functions both ask
// here, so a new default reaches both.
float DrumLength(const Instrument& in) {
    if (in.drumDecaySet) return in.envelope.decay;
    switch (in.kind) {
        case Kind::Kick:
            return 0.45f;
        case Kind::Snare:
            return 0.22f;
        case Kind::Hat:
            return 0.06f;
        case Kind::Clap:
            return 0.25f;
        case Kind::Tom:
            return 0.35f;
        default:
            return 0.2f;
    }
}

/// An exponential fall from 1 at t = 0 that reaches exactly 0 at t = length.
float Fall(float t, float length, float steepness = 5) {
    // Also catches a length of 0 before the division below.
    if (t >= length) return 0;
    const float floor = std::exp(-steepness);
    // Taking off the end value and rescaling makes the curve land on 0 instead of stopping short
    // with a click. Halfway at steepness 5: (0.0821 - 0.0067) / 0.9933, about 0.076.
    return (std::exp(-steepness * t / length) - floor) / (1 - floor);
}

Wave WaveOf(Kind kind) {
    switch (kind) {
        case Kind::Square:
            return Wave::Square;
        case Kind::Saw:
            return Wave::Saw;
        case Kind::Triangle:
            return Wave::Triangle;
        case Kind::Pulse:
            return Wave::Pulse;
        case Kind::Noise:
            return Wave::Noise;
        default:
            return Wave::Sine;
    }
}

/// A vowel's three lowest throat resonances for a grown man's voice, and their levels.
struct Formants {
    std::array<float, 3> hz, level;
};

// The default case serves the vowel a. The references point at function statics, so callers may
// hold on to them.
const Formants& FormantsOf(Vowel vowel) {
    static const Formants kA{{730, 1090, 2440}, {1, 0.45f, 0.2f}};
    static const Formants kE{{530, 1840, 2480}, {1, 0.35f, 0.25f}};
    static const Formants kI{{270, 2290, 3010}, {1, 0.25f, 0.2f}};
    static const Formants kO{{570, 840, 2410}, {1, 0.5f, 0.1f}};
    static const Formants kU{{300, 870, 2240}, {1, 0.3f, 0.08f}};
    switch (vowel) {
        case Vowel::E:
            return kE;
        case Vowel::I:
            return kI;
        case Vowel::O:
            return kO;
        case Vowel::U:
            return kU;
        default:
            return kA;
    }
}

/// The throat: three band-passes, one on each resonance, side by side. Between two vowels the resonances glide.
class Throat {
public:
    // `swept` runs from 0 to 1. Resonances glide by equal ratios, as pitch is heard, and levels in
    // a straight line: from a to i, halfway, the first resonance is at 444 Hz, not 500. `formant`
    // scales frequency and bandwidth alike, so the sharpness of each band stays the same.
    void Set(const Instrument& in, float swept) {
        const Formants& from = FormantsOf(in.vowelFrom);
        const Formants& to = FormantsOf(in.vowelTo);
        for (size_t k = 0; k < bands.size(); ++k) {
            const float hz = in.formant * from.hz[k] * std::pow(to.hz[k] / from.hz[k], swept);
            bands[k].Set(Biquad::Kind::BandPass, hz, hz / (kBandwidth[k] * in.formant));
            level[k] = from.level[k] + (to.level[k] - from.level[k]) * swept;
        }
    }
    float Process(float x) {
        float y = 0;
        for (size_t k = 0; k < bands.size(); ++k) y += level[k] * bands[k].Process(x);
        return y * kMakeUp;
    }

private:
    static constexpr float kBandwidth[] = {80, 100, 130};  ///< Hertz, for a man's voice.
    static constexpr float kMakeUp = 3;                    ///< The narrow bands pass little of the tone.
    std::array<Biquad, 3> bands;
    std::array<float, 3> level{};
};

/// The instrument's fixed filters, for drums (their cutoffs don't sweep).
void ApplyFixedFilters(const Instrument& in, std::vector<float>& out) {
    // Only `from` is read here; a `>` target has no effect on a drum.
    if (in.lowPass.Active()) {
        Biquad f;
        f.Set(Biquad::Kind::LowPass, in.lowPass.from, in.q);
        for (float& s : out) s = f.Process(s);
    }
    if (in.highPass.Active()) {
        Biquad f;
        f.Set(Biquad::Kind::HighPass, in.highPass.from, in.q);
        for (float& s : out) s = f.Process(s);
    }
}

// The envelope decides how long the buffer is, release included. Every 32 samples the outer loop
// works out pitch, cutoffs and modulation depth from the time since note-on; the inner loop holds
// them while it makes the samples.
std::vector<float> RenderTone(const Instrument& in, const NoteEvent& note, uint32_t seed) {
    // Even a gate of 0 is held for one sample.
    const int gate = std::max(1, static_cast<int>(std::lround(note.gate * kSampleRate)));
    const int length = Envelope::Length(in.envelope, gate);
    std::vector<float> out(length);
    Envelope envelope(in.envelope, gate);

    const int voices = std::clamp(in.unison, 1, kMaxUnison);
    std::array<Oscillator, kMaxUnison> oscillators;
    std::array<float, kMaxUnison> ratios{};
    Noise phases(seed);
    for (int k = 0; k < voices; ++k) {
        oscillators[k].wave = WaveOf(in.kind);
        oscillators[k].pulseWidth = in.pulseWidth;
        // Each voice gets its own noise seed, or noise in unison would be one signal several times
        // over. The unsigned product may wrap.
        oscillators[k].SeedNoise(seed * 2654435761u + static_cast<uint32_t>(k) + 1);
        // Scattered starting phases keep the unison voices from rising together into one sharp
        // peak at the onset.
        if (voices > 1) oscillators[k].SetPhase(phases.Next() * 0.5f + 0.5f);
        // Spreads voices evenly over -0.5..0.5: three voices at detune 14 sit at -7, 0 and 7
        // cents. A lone voice stays in tune and avoids dividing by 0.
        const float spread = voices > 1 ? static_cast<float>(k) / static_cast<float>(voices - 1) - 0.5f : 0.0f;
        ratios[k] = std::exp2(in.detune * spread / 1200.0f);
    }
    // Unrelated voices add in power rather than amplitude, so four are scaled by 0.5 to sound
    // about as loud as one.
    const float voiceLevel = 1.0f / std::sqrt(static_cast<float>(voices));
    Oscillator modulator, ring;
    Biquad lowPass, highPass;
    Throat throat;
    const bool sung = in.vowelFrom != Vowel::None;
    const float sweep = in.sweepTime > 0 ? in.sweepTime : static_cast<float>(note.gate);
    const float level = in.gain * note.velocity;

    for (int block = 0; block < length; block += kControlBlock) {
        const float t = static_cast<float>(block) / kSampleRate;
        // The glide ends with the gate, and the release stays on `pitchTo`. A gate of 0 starts
        // there at once.
        const float held = note.gate > 0 ? std::min(t / static_cast<float>(note.gate), 1.0f) : 1.0f;
        float semitones = note.pitchFrom + (note.pitchTo - note.pitchFrom) * held;
        if (in.bendTime > 0 && t < in.bendTime) {
            const float rest = 1 - t / in.bendTime;
            // Squaring makes the bend ease into the note: -2 semitones over 0.1 s have shrunk to
            // -0.5 after 0.05 s.
            semitones += in.bendSemitones * rest * rest;
        }
        if (in.vibratoCents > 0) {
            semitones +=
                in.vibratoCents / 100.0f * std::sin(kTwoPi * in.vibratoHz * t) * std::min(t / kVibratoOnset, 1.0f);
        }
        const float hz = PitchToHz(semitones);
        // The lower bound keeps a zero-length gate from dividing by 0.
        const float swept = std::min(t / std::max(sweep, 1e-3f), 1.0f);
        // Cutoffs move by equal ratios: 800>6000 passes about 2190 Hz halfway. Active() guarantees
        // that `from` is above 0, so the division holds.
        if (in.lowPass.Active())
            lowPass.Set(Biquad::Kind::LowPass, in.lowPass.from * std::pow(in.lowPass.to / in.lowPass.from, swept),
                        in.q);
        if (in.highPass.Active())
            highPass.Set(Biquad::Kind::HighPass, in.highPass.from * std::pow(in.highPass.to / in.highPass.from, swept),
                         in.q);
        if (sung) throat.Set(in, swept);
        const float fmIndex = in.fmDecay > 0 ? in.fmIndex * std::exp(-t / in.fmDecay) : in.fmIndex;

        const int blockEnd = std::min(block + kControlBlock, length);
        for (int i = block; i < blockEnd; ++i) {
            // The index is in radians and the oscillator's offset in cycles, hence the division:
            // 1.8 becomes 0.29. One modulator serves all unison voices, so they bend together.
            const float offset = in.fmRatio > 0 ? fmIndex * modulator.Next(hz * in.fmRatio) / kTwoPi : 0.0f;
            float s = 0;
            for (int k = 0; k < voices; ++k) s += oscillators[k].Next(hz * ratios[k], offset);
            s *= voiceLevel;
            if (in.ringRatio > 0) s *= ring.Next(hz * in.ringRatio);
            if (sung) s = throat.Process(s);
            if (in.lowPass.Active()) s = lowPass.Process(s);
            if (in.highPass.Active()) s = highPass.Process(s);
            // The envelope comes after the filters, so that it fades their ringing too. It moves
            // on with each call and must be called exactly once a sample.
            out[i] = s * envelope.Next() * level;
        }
    }
    return out;
}

// --- drums -------------------------------------------------------------------------------------------------------

/// A sine whose pitch drops from a thump onto the tuning, with a short click of noise at the front.
std::vector<float> Kick(const Instrument& in, float hz, uint32_t seed) {
    const float length = DrumLength(in);
    // The extra sample keeps the buffer from being empty at a length of 0.
    std::vector<float> out(static_cast<size_t>(length * kSampleRate) + 1);
    Noise noise(seed);
    OnePole clickTone;
    clickTone.SetCutoff(2500 + 4000 * in.tone);
    const float startHz = hz * 3.4f;
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Tuned to 55 Hz, the sweep starts at 187 Hz and is down to about 104 after 30 ms.
        const float f = hz + (startHz - hz) * std::exp(-t / 0.03f);
        // Phase is summed step by step because the frequency changes; a sine of frequency times
        // time would bend the pitch wrongly. Wrapping it keeps the float precise.
        phase += f / kSampleRate;
        phase -= std::floor(phase);
        const float body = std::sin(kTwoPi * phase) * Fall(t, length, 4);
        const float click = clickTone.LowPass(noise.Next()) * std::exp(-t / 0.003f) * (0.3f + 0.6f * in.tone);
        // Rounds off peaks where body and click add up. Dividing by tanh(1.6) maps 1 to 1 and
        // limits the output to about 1.08.
        out[i] = std::tanh(1.6f * (body + click)) / std::tanh(1.6f);
    }
    return out;
}

/// Two damped tones for the shell and a burst of bright noise for the wires.
std::vector<float> Snare(const Instrument& in, float hz, uint32_t seed) {
    const float length = DrumLength(in);
    std::vector<float> out(static_cast<size_t>(length * kSampleRate) + 1);
    Noise noise(seed);
    Biquad high, low;
    high.Set(Biquad::Kind::HighPass, 1400, 0.8f);
    low.Set(Biquad::Kind::LowPass, 9000, 0.7f);
    float p1 = 0, p2 = 0;
    // Share of noise, 0.35..0.95 for a tone of 0..1; the shell gets the rest. `decay=` stretches
    // only the noise, as the shell's two tones have fixed decays.
    const float wires = 0.35f + 0.6f * in.tone;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        p1 += hz * (1 + 0.5f * std::exp(-t / 0.01f)) / kSampleRate;
        p2 += hz * 1.68f / kSampleRate;
        const float shell =
            std::sin(kTwoPi * p1) * std::exp(-t / 0.045f) + 0.5f * std::sin(kTwoPi * p2) * std::exp(-t / 0.03f);
        const float hiss = low.Process(high.Process(noise.Next())) * Fall(t, length, 4.5f);
        out[i] = shell * (1 - wires) + 1.6f * hiss * wires;
    }
    return out;
}

/// Six detuned square waves, as a struck cymbal's clangorous partials, with noise, all kept above 7 kHz.
std::vector<float> Hat(const Instrument& in, float hz, uint32_t seed) {
    // Ratios that aren't whole numbers, so the squares don't fuse into one clear note.
    static constexpr float kPartials[] = {1.0f, 1.4826f, 1.8003f, 2.5462f, 2.6303f, 3.8968f};
    const float length = DrumLength(in);
    std::vector<float> out(static_cast<size_t>(length * kSampleRate) + 1);
    std::array<Oscillator, 6> metal;
    for (auto& m : metal) m.wave = Wave::Square;
    Noise noise(seed);
    Biquad high1, high2;
    high1.Set(Biquad::Kind::HighPass, 6500 + 2000 * in.tone, 0.9f);
    // A second high-pass in a row doubles the slope, to keep the squares' low fundamentals out.
    high2.Set(Biquad::Kind::HighPass, 6500 + 2000 * in.tone, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float s = 0;
        for (size_t k = 0; k < metal.size(); ++k) s += metal[k].Next(hz * kPartials[k]);
        s = s / 6 * 0.6f + noise.Next() * 0.5f;
        const float attack = std::min(t / 0.0005f, 1.0f);
        out[i] = high2.Process(high1.Process(s)) * attack * Fall(t, length, 5) * 2.2f;
    }
    return out;
}

/// Band-passed noise in a few quick slaps, then a short room tail: hands clapped together.
std::vector<float> Clap(const Instrument& in, float hz, uint32_t seed) {
    static constexpr float kSlaps[] = {0.0f, 0.011f, 0.023f};
    constexpr float kTailStart = 0.031f;
    // Leaves the tail at least 20 ms, however short `decay=` is.
    const float length = std::max(DrumLength(in), kTailStart + 0.02f);
    std::vector<float> out(static_cast<size_t>(length * kSampleRate) + 1);
    Noise noise(seed);
    Biquad band;
    band.Set(Biquad::Kind::BandPass, hz, 1.4f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float env = 0;
        // The loudest slap wins instead of all being summed, so each one peaks at 1. By the
        // second, at 11 ms, the first is down to about 0.09.
        for (float at : kSlaps)
            if (t >= at && t < kTailStart) env = std::max(env, std::exp(-(t - at) / 0.0045f));
        if (t >= kTailStart) env = std::max(env, 0.75f * Fall(t - kTailStart, length - kTailStart, 4.5f));
        out[i] = band.Process(noise.Next()) * env * 2.5f;
    }
    return out;
}

/// A tuned sine with a small downward bend: a tom, or a low boom.
std::vector<float> Tom(const Instrument& in, float hz, uint32_t seed) {
    const float length = DrumLength(in);
    std::vector<float> out(static_cast<size_t>(length * kSampleRate) + 1);
    Noise noise(seed);
    OnePole stick;
    stick.SetCutoff(3000);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Starts at 1.6 times the tuning: 160 Hz for a 100 Hz tom, about 122 after 50 ms.
        phase += hz * (1 + 0.6f * std::exp(-t / 0.05f)) / kSampleRate;
        phase -= std::floor(phase);
        const float body = std::sin(kTwoPi * phase) * Fall(t, length, 4);
        out[i] = body + stick.LowPass(noise.Next()) * std::exp(-t / 0.004f) * 0.4f * in.tone;
    }
    return out;
}

// A drum is struck, not held: the note's gate and `pitchTo` are not used.
std::vector<float> RenderDrum(const Instrument& in, const NoteEvent& note, uint32_t seed) {
    const float hz = PitchToHz(note.pitchFrom);
    std::vector<float> out;
    switch (in.kind) {
        case Kind::Kick:
            out = Kick(in, hz, seed);
            break;
        case Kind::Snare:
            out = Snare(in, hz, seed);
            break;
        case Kind::Hat:
            out = Hat(in, hz, seed);
            break;
        case Kind::Clap:
            out = Clap(in, hz, seed);
            break;
        default:
            out = Tom(in, hz, seed);
            break;
    }
    ApplyFixedFilters(in, out);
    const float level = in.gain * note.velocity;
    // Whole samples of fade-in, 35 at 44.1 kHz, counted from a first sample of 0. It comes after
    // the filters, so it also covers their onset.
    const size_t onset = static_cast<size_t>(kDrumOnset * kSampleRate);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *= i < onset ? level * static_cast<float>(i) / static_cast<float>(onset) : level;
    return out;
}

}  // namespace

// For tonal notes the release starts when the gate ends, so the two add up.
double NoteLength(const Instrument& in, const NoteEvent& note) {
    if (IsDrum(in.kind)) return DrumLength(in) + 0.001;
    return note.gate + in.envelope.release + 0.001;
}

std::vector<float> RenderNote(const Instrument& in, const NoteEvent& note, uint32_t seed) {
    return IsDrum(in.kind) ? RenderDrum(in, note, seed) : RenderTone(in, note, seed);
}

}  // namespace engine::synth
