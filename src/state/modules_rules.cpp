/*
 * Derives values from the shared game state: power-up durations, the speed floor, physics step
 * counts, the hoverboard icon and the server links. The duration and link tables hold pointers to
 * `Modules` fields, not copies, so a lookup reads the level of that moment and a new server
 * address is written straight into the fields. Apart from the speed floor and the links, the
 * functions only read state and return a result.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/scene/world.h"
#include "state/modules.h"

namespace quorvane {
namespace {

/// How one power-up's duration grows with its upgrade level.
struct DurationRule {
    TypeItems code;
    engine::Vec2* base;
    int* level;
    float stepsPerLevel;  ///< Fraction of `timeAddPerLevel` added per level.
};

constexpr float kFullStep = 1;
constexpr float kHalfStep = 0.5f;  // flights last shorter, so they grow slower

// The array size has to equal the number of rows, since surplus rows would hold null pointers that
// `GetTimeItemUse` could dereference. A half-step item at level 4 gains 0.5 * 4 = 2 times
// `timeAddPerLevel`, a full-step one 4 times.
const std::array<DurationRule, 7> kDurations = {{
    {TypeItems::sneaker, &Modules::timeUsePower, &Modules::levelUpgradePower, kFullStep},
    {TypeItems::magnet, &Modules::timeUseMagnet, &Modules::levelUpgradeMagnet, kFullStep},
    {TypeItems::jetpack, &Modules::timeUseRocket, &Modules::levelUpgradeRocket, kHalfStep},
    {TypeItems::xpoint, &Modules::timeUseXPoint, &Modules::levelUpgradeXPoint, kFullStep},
    {TypeItems::hoverbike, &Modules::timeUseCable, &Modules::levelUpgradeCable, kHalfStep},
    {TypeItems::jetball, &Modules::timeUseJetBall, &Modules::levelUpgradeJetBall, kHalfStep},
    {TypeItems::doubleCoin, &Modules::timeUseDouble, &Modules::levelUpgradeDouble, kFullStep},
}};
/// Every other code, the hoverboard among them.
const DurationRule kOtherDuration = {TypeItems::hoverboard, &Modules::timeUseSkis, &Modules::levelUpgradeSkis,
                                     kFullStep};

/// The speed floor by boosters used: entry i is the floor at `countScoreUse` i + 2.
constexpr int kFirstBoosterCount = 2;
constexpr std::array<float, 7> kBoosterSpeedFloors = {0.80f, 0.90f, 0.95f, 1.00f, 1.05f, 1.10f, 1.15f};

struct ServerLink {
    std::string* field;
    const char* path;
};

// Each row is dereferenced by `SetServerAddress`, so the size must match the rows here too.
const std::array<ServerLink, 15> kServerLinks = {{
    {&Modules::linkLoadData, serverpath::kLoadData},
    {&Modules::linkVersionData, serverpath::kVersionData},
    {&Modules::linkPost, serverpath::kPost},
    {&Modules::linkLike, serverpath::kLike},
    {&Modules::linkPostTop, serverpath::kPostTop},
    {&Modules::linkPostDCScore, serverpath::kPostDCScore},
    {&Modules::linkGet, serverpath::kGet},
    {&Modules::linkGetRank, serverpath::kGetRank},
    {&Modules::linkGetCountry, serverpath::kGetCountry},
    {&Modules::linkGetMissions, serverpath::kGetMissions},
    {&Modules::linkGetChallenge, serverpath::kGetChallenge},
    {&Modules::linkGetTop, serverpath::kGetTop},
    {&Modules::linkGetDCScore, serverpath::kGetDCScore},
    {&Modules::linkAvatarNull, serverpath::kAvatarNull},
    {&Modules::linkChange, serverpath::kChange},
}};

}  // namespace

// Reads the leading digits and stops at the first other character: "12a" gives 12, while "-5" and
// empty text give 0. Too large a number gives `INT_MAX`.
int Modules::IntParseFast(std::string_view value) {
    constexpr int kBase = 10;
    int result = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        // Tested before multiplying, so the int never overflows. With a 32-bit int and 214748364
        // read so far, a 7 still fits exactly, but an 8 lowers the limit to 214748363 and returns
        // `INT_MAX`.
        if (result > (INT_MAX - digit) / kBase) return INT_MAX;
        result = result * kBase + digit;
    }
    return result;
}

engine::Vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
    const auto found =
        std::find_if(kDurations.begin(), kDurations.end(), [codeItem](const auto& r) { return r.code == codeItem; });
    const DurationRule& rule = found != kDurations.end() ? *found : kOtherDuration;
    const float added = timeAddPerLevel * rule.stepsPerLevel * static_cast<float>(*rule.level);
    // Both ends of the range move by the same amount, so its width does not depend on the level;
    // the base itself is not changed.
    return *rule.base + engine::Vec2(added, added);
}

// Only ever raises the speed. Counts 2 to 8 have a floor: a count of 4 gives index 2, so 0.95, and
// a run already at 1.0 stays there. Counts outside that range change nothing.
void Modules::UpdateSpeedScoreBooster() {
    const int index = countScoreUse - kFirstBoosterCount;
    if (index < 0 || index >= static_cast<int>(kBoosterSpeedFloors.size())) return;
    speedGame = std::max(speedGame, kBoosterSpeedFloors[static_cast<size_t>(index)]);
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // Whole seconds are a whole number of 0.02 s steps; rounding the step count avoids the float error of 0.02.
    const int stepsPerSecond = static_cast<int>(std::lround(1.0 / engine::Time::kPhysicsStep));
    // With 50 steps per second, 3 seconds become 150 steps.
    return seconds * stepsPerSecond;
}

// The first non-empty code wins: the argument, then the board being tried, then the one in use. A
// code without an entry in `listIcon` gives a null sprite.
SpriteRef Modules::ChangeIconHoverboard(const std::string& codeSkis) {
    const std::string& code = !codeSkis.empty() ? codeSkis : !codeSkisTrying.empty() ? codeSkisTrying : codeSkisUse;
    const auto found =
        std::find_if(listIcon.begin(), listIcon.end(), [&code](const IconHoverBuy& e) { return e.code == code; });
    return found != listIcon.end() ? found->icon : SpriteRef();
}

// True once the reward hero's code is among the unlocked ones.
bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

// Drops every trailing slash of the base, so "host//" joins as "host". Links are assigned whole,
// so a second call replaces the earlier address.
void Modules::SetServerAddress(std::string_view base) {
    while (base.ends_with('/')) base.remove_suffix(1);
    for (const auto& link : kServerLinks) *link.field = std::string(base) + link.path;
}

}  // namespace quorvane
