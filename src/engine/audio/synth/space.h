#pragma once
/// The sense of space around the instruments: an echo that an instrument can carry, and one shared room (a
/// reverb of parallel damped combs into all-passes, with slightly different lengths for each ear).
#include <array>
#include <vector>

#include "engine/audio/synth/score.h"

namespace engine::synth {

/// Repeats of the input, each `feedback` quieter and a little darker than the one before.
class Echo {
public:
    Echo(float seconds, float feedback);
    /// Adds `mix` times the repeats of `signal` to it, in place.
    void Apply(std::vector<float>& signal, float mix);
    /// Seconds until the repeats have fallen 60 dB.
    static float Tail(float seconds, float feedback);

private:
    std::vector<float> line;
    size_t at = 0;
    float feedback;
    OnePole darken;
};

class Room {
public:
    explicit Room(const Reverb& settings);
    /// Feeds `in` through the room and adds `mix` times its sound for each ear to `left` and `right`.
    void Apply(const std::vector<float>& in, std::vector<float>& left, std::vector<float>& right, float mix);
    /// Seconds until the room has fallen 60 dB.
    static float Tail(const Reverb& settings);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float held = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t at = 0;
    };
    using Combs = std::array<Comb, 4>;
    using AllPasses = std::array<AllPass, 2>;
    /// One ear: the combs side by side (their feedback chains are independent, so they overlap in the
    /// processor), then the all-passes in a row.
    void Ear(const std::vector<float>& in, std::vector<float>& out, Combs& combs, AllPasses& passes, float mix);

    Combs combsL, combsR;
    AllPasses passesL, passesR;
    float feedback, damp;
};

}  // namespace engine::synth
