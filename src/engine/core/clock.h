#pragma once
/// The one source of wall-clock dates and random numbers. Replaceable, so that the same seed, start date and
/// inputs give the same run (the driver sets both; tests pin them).
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

class Clock {
public:
    /// Seeds the random source and, when `fixedStart` is set, makes the wall clock start there and advance only
    /// with game frames (see Advance).
    static void Reset(uint64_t seed, std::optional<SystemTime> fixedStart = std::nullopt);
    /// The current date and time.
    static SystemTime Now();
    /// Called once per frame with the frame's unscaled length; moves a fixed clock forward.
    static void Advance(double seconds);

    /// Whole number in a..b, both ends included.
    static int Range(int a, int b);
    /// Float in min..max, both ends included.
    static float Range(float min, float max);
    /// True with a chance of `percent` out of 100 (a roll 0..99 below percent).
    static bool Chance(int percent);
    static std::mt19937_64& Generator();
    /// The seed of the last Reset (a fixed default before any), for sequences of their own that must follow it.
    static uint64_t Seed();
};

}  // namespace engine
