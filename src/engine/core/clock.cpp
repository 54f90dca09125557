/*
 * Keeps one process-wide random generator and an optional pinned date, which Reset replaces
 * together; random draws share the generator, so their order decides the results.
 */
#include "engine/core/clock.h"

namespace engine {
namespace {
struct ClockState {
    static constexpr uint64_t kDefaultSeed = 20260105;
    std::mt19937_64 random{kDefaultSeed};
    // Kept separately, because the generator can't give its seed back.
    uint64_t seed = kDefaultSeed;
    std::optional<SystemTime> fixedNow;
};
ClockState& State() {
    static ClockState state;
    return state;
}
}  // namespace

void Clock::Reset(uint64_t seed, std::optional<SystemTime> fixedStart) {
    State().random.seed(seed);
    State().seed = seed;
    State().fixedNow = fixedStart;
}

SystemTime Clock::Now() {
    if (State().fixedNow) return *State().fixedNow;
    return std::chrono::system_clock::now();
}

// Without a pinned date this does nothing.
void Clock::Advance(double seconds) {
    if (State().fixedNow) {
        *State().fixedNow += std::chrono::duration_cast<SystemTime::duration>(std::chrono::duration<double>(seconds));
    }
}

int Clock::Range(int a, int b) {
    // The distribution requires ordered bounds.
    if (b < a) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(State().random);
}

float Clock::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Returns without a draw, leaving the random sequence where it was.
    if (max == min) return min;
    // Both ends included: draw on a closed grid fine enough for tuning values.
    const uint64_t steps = 1u << 24;
    const uint64_t k = std::uniform_int_distribution<uint64_t>(0, steps)(State().random);
    return min + (max - min) * static_cast<float>(static_cast<double>(k) / steps);
}

// 0 or less never succeeds, 100 or more always does.
bool Clock::Chance(int percent) { return Range(0, 99) < percent; }

uint64_t Clock::Seed() { return State().seed; }

std::mt19937_64& Clock::Generator() { return State().random; }

}  // namespace engine
