#pragma once
/// The small building blocks of the synthesiser: a noise source, band-limited oscillators, an ADSR envelope and
/// filters. Each is a plain value that renders one sample per call; nothing allocates. All run at one sample rate,
/// kSampleRate, which is also the rate of every sound clip.
#include <cmath>
#include <cstdint>

namespace engine::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 6.28318530717958647692f;

/// Frequency in hertz of a pitch in semitones on the MIDI scale (69 is A4 = 440 Hz).
inline float PitchToHz(float semitones) { return 440.0f * std::exp2((semitones - 69.0f) / 12.0f); }

/// White noise in -1..1 from a xorshift generator: the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9e3779b9u) : state(seed ? seed : 1u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(static_cast<int32_t>(state)) * (1.0f / 2147483648.0f);
    }

private:
    uint32_t state;
};

enum class Wave { Sine, Square, Saw, Triangle, Pulse, Noise };

/// A phase-accumulating oscillator. Saw, square and pulse are smoothed at their jumps (polynomial band-limited
/// steps), so high notes don't alias into whistles. `phaseOffset` (in cycles) is how phase modulation enters.
class Oscillator {
public:
    Wave wave = Wave::Sine;
    float pulseWidth = 0.5f;  ///< Fraction of the cycle spent high, for Pulse.

    void SetPhase(float cycles) { phase = cycles - std::floor(cycles); }
    void SeedNoise(uint32_t seed) { noise = Noise(seed); }
    float Next(float hz, float phaseOffset = 0) {
        const float dt = hz / kSampleRate;
        float p = phase + phaseOffset;
        p -= std::floor(p);
        float out = 0;
        switch (wave) {
            case Wave::Sine:
                out = std::sin(kTwoPi * p);
                break;
            case Wave::Saw:
                out = 2 * p - 1 - Blep(p, dt);
                break;
            case Wave::Square:
                out = PulseAt(p, dt, 0.5f);
                break;
            case Wave::Pulse:
                out = PulseAt(p, dt, pulseWidth);
                break;
            case Wave::Triangle:
                out = 4 * std::fabs(p - 0.5f) - 1;
                break;
            case Wave::Noise:
                out = noise.Next();
                break;
        }
        phase += dt;
        phase -= std::floor(phase);
        return out;
    }

private:
    /// The correction that rounds off a unit downward jump at phase 0.
    static float Blep(float p, float dt) {
        if (dt <= 0) return 0;
        if (p < dt) {
            const float t = p / dt;
            return t + t - t * t - 1;
        }
        if (p > 1 - dt) {
            const float t = (p - 1) / dt;
            return t * t + t + t + 1;
        }
        return 0;
    }
    static float PulseAt(float p, float dt, float width) {
        float q = p + 1 - width;
        q -= std::floor(q);
        return (p < width ? 1.0f : -1.0f) + Blep(p, dt) - Blep(q, dt);
    }

    float phase = 0;
    Noise noise;
};

/// Attack, decay, sustain, release. Attack rises in a straight line (no click at the start); decay and release
/// fall along exponential curves that are shifted to end exactly at their target, so a note ends in silence.
struct Adsr {
    float attack = 0.005f;  ///< Seconds from 0 to full.
    float decay = 0.1f;     ///< Seconds from full to the sustain level.
    float sustain = 0.7f;   ///< Level held while the note is down, 0..1.
    float release = 0.05f;  ///< Seconds from the level at note-off to 0.
};

class Envelope {
public:
    Envelope(const Adsr& shape, int gateSamples) : shape(shape), gate(gateSamples) {
        attackStep = shape.attack > 0 ? 1.0f / (shape.attack * kSampleRate) : 1.0f;
        decayFactor = CurveFactor(shape.decay);
        releaseFactor = CurveFactor(shape.release);
    }
    /// Samples from note-on to the end of the release.
    static int Length(const Adsr& shape, int gateSamples) {
        return gateSamples + static_cast<int>(shape.release * kSampleRate) + 1;
    }
    float Next() {
        if (index++ >= gate) return NextRelease();
        if (rising) {
            level += attackStep;
            if (level >= 1) {
                level = 1;
                rising = false;
                decayCurve = 1;
            }
            return level;
        }
        decayCurve *= decayFactor;
        level = shape.sustain + (1 - shape.sustain) * Shifted(decayCurve);
        return level;
    }

private:
    static constexpr float kFloor = 0.006737947f;  // e^-5: the curve's value at its nominal end
    static float CurveFactor(float seconds) { return seconds > 0 ? std::exp(-5.0f / (seconds * kSampleRate)) : 0.0f; }
    static float Shifted(float curve) { return curve <= kFloor ? 0.0f : (curve - kFloor) / (1 - kFloor); }
    float NextRelease() {
        if (!releasing) {
            releasing = true;
            releaseFrom = level;
            releaseCurve = 1;
        }
        releaseCurve *= releaseFactor;
        level = releaseFrom * Shifted(releaseCurve);
        return level;
    }

    Adsr shape;
    int gate;
    int index = 0;
    float level = 0;
    float attackStep;
    float decayFactor, releaseFactor;
    float decayCurve = 1, releaseCurve = 1, releaseFrom = 0;
    bool rising = true;
    bool releasing = false;
};

/// A one-pole low pass (6 dB an octave): smooths noise for drums and takes the edge off clicks.
class OnePole {
public:
    void SetCutoff(float hz) { a = 1 - std::exp(-kTwoPi * hz / kSampleRate); }
    float LowPass(float x) { return y += a * (x - y); }
    float HighPass(float x) { return x - LowPass(x); }

private:
    float a = 1, y = 0;
};

/// A two-pole filter (12 dB an octave) after the well-known cookbook formulas; `q` 0.707 is flat, higher rings.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    void Set(Kind kind, float hz, float q) {
        hz = std::fmin(std::fmax(hz, 10.0f), 0.45f * kSampleRate);
        const float w = kTwoPi * hz / kSampleRate;
        const float cw = std::cos(w), alpha = std::sin(w) / (2 * std::fmax(q, 0.1f));
        const float a0 = 1 + alpha;
        switch (kind) {
            case Kind::LowPass:
                b0 = b2 = (1 - cw) / 2 / a0, b1 = (1 - cw) / a0;
                break;
            case Kind::HighPass:
                b0 = b2 = (1 + cw) / 2 / a0, b1 = -(1 + cw) / a0;
                break;
            case Kind::BandPass:
                b0 = alpha / a0, b1 = 0, b2 = -alpha / a0;
                break;
        }
        a1 = -2 * cw / a0;
        a2 = (1 - alpha) / a0;
    }
    float Process(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
};

}  // namespace engine::synth
