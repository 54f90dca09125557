/*
 * Holds the rules and random draws of the flight scenes as free functions. The draws share one
 * generator of their own, which `SeedFlightDraws` reseeds; the other functions depend on their
 * arguments alone.
 */
#include "hero/flight_rules.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

#include "engine/core/clock.h"

namespace quorvane {
namespace {

// Lanes run from -2 to 2, so with a width of 5 their centres lie between x -10 and 10.
constexpr int kOuterLane = 2;
constexpr float kLaneWidth = 5;
constexpr float kSecondsPerKm = 10;

std::mt19937& FlightGenerator() {
    // Built on first use with a fixed seed, so the draws repeat from one program run to the next
    // until `SeedFlightDraws` is called.
    static std::mt19937 generator(20261229u);
    return generator;
}

}  // namespace

void SeedFlightDraws() {
    // Drawing from a copy leaves the clock's own sequence where it was.
    std::mt19937_64 copy = engine::Clock::Generator();
    FlightGenerator().seed(static_cast<std::mt19937::result_type>(copy()));
}

int FlightRange(int a, int b) {
    // Both ends can be drawn: 3 and 5 give 3, 4 or 5. An empty or reversed range returns `a`
    // without using up a draw.
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b)(FlightGenerator());
}

float FlightRange(float min, float max) {
    // Written as a negation so that a NaN bound also returns `min`.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(FlightGenerator());
}

DroneCatch JudgeDroneCatch(const DroneCatchWindow& window, int droneLane, int heroLane, float droneAbove,
                           float droneZ) {
    if (droneLane != heroLane || droneAbove > window.height) return DroneCatch::none;
    const float along = std::abs(droneZ);
    // The nearer window is tested first. With distances 1 and 3, a z of -0.5 is caught, 2 is
    // missed and exactly 3 is none.
    if (along < window.catchDistance) return DroneCatch::caught;
    if (along < window.missDistance) return DroneCatch::missed;
    return DroneCatch::none;
}

std::vector<int> DroneLaneCandidates(int heroX) {
    const int width = static_cast<int>(kLaneWidth);
    const int lane = heroX / width;
    // Between lanes or beyond the outer one, the middle lane is the only pick: x 7 and x 15 both
    // give {0}. On a lane, x 5 gives {1, 0, 2} and x 10 gives {2, 1}, so the result is never
    // empty.
    if (heroX % width != 0 || std::abs(lane) > kOuterLane) return {0};
    std::vector<int> picks;
    for (const int candidate : {lane, lane - 1, lane + 1})
        if (std::abs(candidate) <= kOuterLane) picks.push_back(candidate);
    return picks;
}

int LowPassChance(int lowPassBudget, int laneMoveBudget) {
    const int total = lowPassBudget + laneMoveBudget;
    if (total <= 0) return 0;
    // Budgets of 3 low passes and 4 lane moves give 42.86, rounded to 43.
    return static_cast<int>(std::lround(100.0 * lowPassBudget / total));
}

float BagPhaseLength(float baseSeconds, float frameSpeed) {
    if (frameSpeed <= 0) return baseSeconds;
    return baseSeconds / frameSpeed;
}

std::string BagDistanceText(float playSeconds, float endSeconds, float frameSpeed, float elapsed) {
    // Phases of 20 and 10 seconds at frame speed 1 with 5 elapsed leave 25 seconds, shown as "2.5
    // Km"; past the end it stays at "0.0 Km".
    const float left = BagPhaseLength(playSeconds + endSeconds, frameSpeed) - elapsed;
    const float km = left > 0 ? left / kSecondsPerKm : 0.0f;
    return fmt::format("{:.1f} Km", km);
}

std::vector<int> CourierChoices(const std::vector<std::string>& courierCodes, const std::string& equippedCode) {
    std::vector<int> choices;
    for (int i = 0; i < static_cast<int>(courierCodes.size()); ++i)
        if (courierCodes[i] != equippedCode) choices.push_back(i);
    // When every courier has the equipped code, all indices are offered, so the result is empty
    // only for an empty list.
    if (!choices.empty()) return choices;
    for (int i = 0; i < static_cast<int>(courierCodes.size()); ++i) choices.push_back(i);
    return choices;
}

BonusPrize DrawBonusBoxPrize(int draw, bool headStartsAllowed) {
    constexpr int kKeys = 15, kBoards = 15, kHeadStarts = 10, kBoosters = 7;
    switch (draw) {
        case 1:
            return {BonusIndex::keys, kKeys};
        case 2:
            return {BonusIndex::hoverboards, kBoards};
        case 3:
            if (headStartsAllowed) return {BonusIndex::headStarts, kHeadStarts};
            // The same prize as the default case, so a barred head start turns into boosters.
            return {BonusIndex::scoreBoosters, kBoosters};
        default:
            return {BonusIndex::scoreBoosters, kBoosters};
    }
}

bool IsFlightClipKind(TypeAniRun kind) {
    using K = TypeAniRun;
    switch (kind) {
        case K::balloonUp:
        case K::balloonDriver:
        case K::balloonDown:
        case K::flyCamUp:
        case K::flyCamSway:
        case K::flyCamDown:
            return true;
        // A kind newly added to the enum counts as no flight clip until it is listed above.
        default:
            return false;
    }
}

}  // namespace quorvane
