/*
 * Builds the two sample-by-sample effects, a single delay line with feedback and a reverb, both on
 * circular buffers whose contents and positions outlive a call, so consecutive Apply calls carry
 * on the same sound. Both add their wet signal to what the buffers already hold. The static Tail
 * functions need no object: they work out the ringing time from the settings alone, so their
 * formulas must follow what the constructor and Apply do.
 */
#include "engine/audio/synth/space.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {
constexpr float kEchoDarkHz = 4500;
/// Comb and all-pass lengths in samples at 44.1 kHz: mutually prime-ish, so the echoes don't pile up in a ring.
constexpr size_t kCombLengths[] = {1116, 1277, 1422, 1617};
constexpr size_t kAllPassLengths[] = {556, 341};
constexpr size_t kStereoSpread = 23;
constexpr float kRoomInput = 0.06f;
constexpr float kSixtyDb = -6.9077553f;  // ln(0.001)
}  // namespace

// At least one sample long, since Apply reads the line before it wraps; a time of 0 would
// otherwise leave it empty.
Echo::Echo(float seconds, float feedback)
    : line(std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kSampleRate)))), feedback(feedback) {
    darken.SetCutoff(kEchoDarkHz);
}

void Echo::Apply(std::vector<float>& signal, float mix) {
    OnePole tone = darken;
    size_t i = at;
    float* delay = line.data();
    const size_t length = line.size();
    for (float& s : signal) {
        const float out = delay[i];
        // The repeat is heard before feedback and filter touch it: an impulse of 1 at feedback 0.5
        // comes back as 1, then 0.5, then 0.25, each time `mix`.
        delay[i] = s + tone.LowPass(out) * feedback;
        if (++i == length) i = 0;
        s += mix * out;
    }
    darken = tone;
    at = i;
}

float Echo::Tail(float seconds, float feedback) {
    // A single repeat is all there is here, and the logarithm below stays away from zero.
    if (feedback <= 0.001f) return seconds;
    // Feedback must be below 1. The 1 counts the first, unreduced repeat: 0.25 s at 0.5 gives 0.25
    // * (1 + 9.97), about 2.7 s.
    return seconds * (1 + kSixtyDb / std::log(feedback));
}

// Size 0..1 gives a feedback of 0.7..0.98, below 1 so that the combs die away. Tail repeats this
// formula; change both together.
Room::Room(const Reverb& settings) : feedback(0.7f + 0.28f * settings.size), damp(0.4f * settings.damp) {
    for (size_t i = 0; i < combsL.size(); ++i) {
        combsL[i].line.assign(kCombLengths[i], 0);
        combsR[i].line.assign(kCombLengths[i] + kStereoSpread, 0);
    }
    for (size_t i = 0; i < passesL.size(); ++i) {
        passesL[i].line.assign(kAllPassLengths[i], 0);
        passesR[i].line.assign(kAllPassLengths[i] + kStereoSpread, 0);
    }
}

void Room::Ear(const std::vector<float>& in, std::vector<float>& out, Combs& combs, AllPasses& passes, float mix) {
    // State in locals, so that it stays in registers rather than being stored back on every sample.
    float* line[4];
    size_t length[4], at[4];
    float held[4];
    for (size_t c = 0; c < 4; ++c)
        line[c] = combs[c].line.data(), length[c] = combs[c].line.size(), at[c] = combs[c].at, held[c] = combs[c].held;
    float* passLine[2];
    size_t passLength[2], passAt[2];
    for (size_t p = 0; p < 2; ++p)
        passLine[p] = passes[p].line.data(), passLength[p] = passes[p].line.size(), passAt[p] = passes[p].at;
    const float keep = 1 - damp;
    for (size_t i = 0; i < in.size(); ++i) {
        const float x = in[i] * kRoomInput;
        float wet = 0;
        for (size_t c = 0; c < 4; ++c) {
            const float delayed = line[c][at[c]];
            // The two weights add up to 1, so damping takes highs out of the loop while the lowest
            // tones still decay by `feedback` alone.
            held[c] = delayed * keep + held[c] * damp;
            line[c][at[c]] = x + held[c] * feedback;
            if (++at[c] == length[c]) at[c] = 0;
            wet += delayed;
        }
        for (size_t p = 0; p < 2; ++p) {
            const float delayed = passLine[p][passAt[p]];
            passLine[p][passAt[p]] = wet + delayed * 0.5f;
            if (++passAt[p] == passLength[p]) passAt[p] = 0;
            wet = delayed - wet;
        }
        out[i] += wet * mix;
    }
    for (size_t c = 0; c < 4; ++c) combs[c].at = at[c], combs[c].held = held[c];
    for (size_t p = 0; p < 2; ++p) passes[p].at = passAt[p];
}

// `in` must be a separate buffer from `left`, or the right ear would hear the left one's reverb;
// both outputs need at least the length of `in`.
void Room::Apply(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right, float mix) {
    Ear(in, left, combsL, passesL, mix);
    Ear(in, right, combsR, passesR, mix);
}

float Room::Tail(const Reverb& settings) {
    const float fb = 0.7f + 0.28f * settings.size;
    const float longest = static_cast<float>(kCombLengths[std::size(kCombLengths) - 1] + kStereoSpread) / kSampleRate;
    // Follows the longest comb, the right ear's: at size 0.5 it loses 16% every 37 ms, so 60 dB
    // take about 1.5 s, plus 0.1 s.
    return longest * kSixtyDb / std::log(fb) + 0.1f;
}

}  // namespace engine::synth
