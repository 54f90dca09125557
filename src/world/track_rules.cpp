/*
 * Computes speed, score and piece decisions from the values passed in; what changes is the
 * reference arguments and the praise flags in Modules. SpeedRiseStep and BonusRampStep are ticks
 * whose result tells the caller whether to go on. For a piece, the code from WantedAlternative
 * goes to ChoosePiece, which asks FindAlternative and falls back on the cursor's own slot.
 * ComputeResumePoint joins the window's codes with semicolons, the format from which TakeFirstCode
 * later takes them one by one.
 */
#include "world/track_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "state/modules.h"

namespace quorvane::track {
namespace {

constexpr float kHoverboardBonus = 0.18f;  // a ridden board runs 18 % faster

/// The score marks of a run and how much each raises the speed ceiling.
struct CeilingMark {
    float score;
    float factor;
};
// The factors compound: after all three marks the ceiling is 1.1 * 1.1 * 1.05 = 1.2705 times its
// starting value. Scores must rise along the table, since marksDone walks it in order.
constexpr std::array<CeilingMark, 3> kCeilingMarks = {{{100000, 1.10f}, {250000, 1.10f}, {500000, 1.05f}}};

constexpr float kBonusRampStep = 0.75f;
constexpr float kBonusRampTop = 10;  // the ramp stops once the speed has reached this

constexpr int kRollMax = 99;  // a chance is a roll 0..99 below the percentage
constexpr int kScoreDigits = 8;

struct RunPraise {
    Praise praise;
    int* threshold;
    bool* shown;
};

}  // namespace

RangeDraw GameRandom() {
    return [](int a, int b) { return engine::Clock::Range(a, b); };
}

float EffectiveSpeed(float speedGame, bool forward, SpeedBonus bonus, float ceiling) {
    if (!forward) return speedGame;
    const float s = speedGame;
    // Both bonuses are taken from the base speed, so they add up and don't compound: 20 with the
    // board and fractions of 0.05 gives 20 + 3.6 + 1 = 24.6 before the cap.
    const float speed = s + (bonus.onHoverboard ? kHoverboardBonus * s : 0) + s * bonus.fractions;
    return std::min(speed, ceiling);
}

bool RaiseSpeedCeiling(float score, int& marksDone, float& ceiling) {
    // marksDone is also the index of the next mark, so once it reaches 3 the ceiling stays as it
    // is. A score that leaps from 0 to 300000 needs two calls to pass its two marks.
    if (marksDone < 0 || marksDone >= static_cast<int>(kCeilingMarks.size())) return false;
    const CeilingMark& mark = kCeilingMarks[static_cast<size_t>(marksDone)];
    if (score < mark.score) return false;
    ++marksDone;
    ceiling *= mark.factor;
    return true;
}

bool SpeedRiseStep(StatusGame status, float& speed, float ceiling, float step) {
    // Outside play the speed is left alone, but the result stays true so that the rise can go on
    // when play returns.
    if (status != StatusGame::play) return true;
    // The test comes before the step, so the speed may lie above the ceiling for one tick: at
    // ceiling 20 and step 0.5, 20 becomes 20.5 with true, and the next tick cuts it to 20 with
    // false.
    if (speed > ceiling) {
        speed = ceiling;
        return false;
    }
    speed += step;
    return true;
}

bool BonusRampStep(float& speed) {
    speed += kBonusRampStep;
    // The last step isn't cut: 9.25 ends at exactly 10, while 9.5 ends at 10.25.
    return speed < kBonusRampTop;
}

Praise NextRunPraise(float score) {
    const std::array<RunPraise, 4> order = {{
        {Praise::good, &Modules::scoreNormalTextGood, &Modules::mesNormalTextGood},
        {Praise::awesome, &Modules::scoreNormalTextAwesome, &Modules::mesNormalTextAwesome},
        {Praise::perfect, &Modules::scoreNormalTextPerfect, &Modules::mesNormalTextPerfect},
        {Praise::excellent, &Modules::scoreNormalTextExellent, &Modules::mesNormalTextExellent},
    }};
    // The first praise not yet shown decides alone. A score beyond several thresholds earns them
    // one per call, and an unmet threshold holds back those after it.
    for (const auto& step : order) {
        if (*step.shown) continue;
        if (score < static_cast<float>(*step.threshold)) return Praise::none;
        *step.shown = true;
        return step.praise;
    }
    return Praise::none;
}

Praise NextBonusRoadPraise(float bonusScore) {
    if (!Modules::mesBonusTextAwesome) {
        if (bonusScore < static_cast<float>(Modules::scoreBonusTextAwesome)) return Praise::none;
        Modules::mesBonusTextAwesome = true;
        return Praise::awesome;
    }
    // Perfect is reached only in a call after awesome was marked, so a score beyond both
    // thresholds takes two calls.
    if (Modules::mesBonusTextPerfect || bonusScore < static_cast<float>(Modules::scoreBonusTextPerfect))
        return Praise::none;
    Modules::mesBonusTextPerfect = true;
    return Praise::perfect;
}

std::string FormatScoreText(float score) {
    std::string text = std::to_string(engine::RoundHalfEven(score));
    // 1234.5 rounds to 1234 and becomes 00001234; a longer number is kept whole. The size test
    // must come first, as the unsigned subtraction would wrap for a text of more than eight
    // characters.
    if (text.size() < kScoreDigits) text.insert(0, kScoreDigits - text.size(), '0');
    return text;
}

std::vector<std::string> SplitCodes(const std::string& joined) {
    std::vector<std::string> codes;
    // An empty text means no codes, not one empty code; inside a text, a;;b does give an empty
    // code in the middle.
    if (joined.empty()) return codes;
    size_t start = 0;
    while (true) {
        const size_t end = joined.find(';', start);
        // For the last code end is npos, and the huge count makes substr take all that is left.
        codes.push_back(joined.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return codes;
}

std::string JoinCodes(const std::vector<std::string>& codes) {
    std::string joined;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) joined += ';';
        joined += codes[i];
    }
    return joined;
}

std::string TakeFirstCode(std::string& joined) {
    const size_t end = joined.find(';');
    std::string first = joined.substr(0, end);
    joined = end == std::string::npos ? std::string() : joined.substr(end + 1);
    return first;
}

std::string WantedAlternative(std::string& replayCodes, const std::vector<std::string>& alternatives, int percentRan,
                              const RangeDraw& draw) {
    // While codes are left to replay, no random number is drawn. A code that isn't an alternative
    // gives an empty result, which leaves the cursor's own piece to be laid.
    if (!replayCodes.empty()) {
        std::string code = TakeFirstCode(replayCodes);
        const bool isAlternative = std::find(alternatives.begin(), alternatives.end(), code) != alternatives.end();
        return isAlternative ? code : std::string();
    }
    const int roll = draw(0, kRollMax);
    // With percentRan at 30, rolls 0 to 29 pass; 0 never passes and 100 always does. The empty
    // list must be caught here, before the second draw would get the range 0..-1.
    if (roll >= percentRan || alternatives.empty()) return {};
    return alternatives[static_cast<size_t>(draw(0, static_cast<int>(alternatives.size()) - 1))];
}

int FindAlternative(std::span<const PieceSlot> slots, const std::string& code, const CursorPlan& plan) {
    const int count = static_cast<int>(slots.size());
    const int reservedEnd = plan.cursor + plan.window;  // the cursor lays [cursor, reservedEnd) next
    // A looping cursor reaches the start of its cycle again within the window.
    const int wrappedEnd = plan.cycle > 0 ? reservedEnd - plan.cycle : 0;
    // With cursor 8, window 4 and cycle 10, reservedEnd is 12 and wrappedEnd is 2: slots 0 and 1
    // are refused because the cursor comes back to them within this window, and the search covers
    // 2 to 7, then 12 onwards.
    auto usable = [&](int i) {
        const PieceSlot& slot = slots[static_cast<size_t>(i)];
        return slot.free && slot.code == code && i >= wrappedEnd;
    };
    for (int i = 0; i < std::min(plan.cursor, count); ++i)
        if (usable(i)) return i;
    for (int i = std::max(reservedEnd, 0); i < count; ++i)
        if (usable(i)) return i;
    return -1;
}

int ChoosePiece(std::span<const PieceSlot> slots, const std::string& wantedAlternative, const CursorPlan& plan) {
    if (!wantedAlternative.empty()) {
        const int found = FindAlternative(slots, wantedAlternative, plan);
        if (found >= 0) return found;
    }
    const bool ownExists = plan.cursor >= 0 && plan.cursor < static_cast<int>(slots.size());
    // The range test must come first, since the cursor may stand past the end of the list.
    if (!ownExists || !slots[static_cast<size_t>(plan.cursor)].free) return -1;
    return plan.cursor;
}

int DrawNormalScene(const std::vector<int>& normalScenes, int leaving, const RangeDraw& draw) {
    std::vector<int> others;
    std::copy_if(normalScenes.begin(), normalScenes.end(), std::back_inserter(others),
                 [leaving](int scene) { return scene != leaving; });
    if (others.empty()) return leaving;
    return others[static_cast<size_t>(draw(0, static_cast<int>(others.size()) - 1))];
}

RunPoint ComputeResumePoint(const ResumeInput& in) {
    if (!in.normalScene) return RunPoint{0, 0, 0, 0, in.codesNow};

    const float scene = static_cast<float>(in.scene);
    const int sceneCount = static_cast<int>(in.sceneResumable.size());
    int index = in.cursor - in.window;
    // Having wrapped, the cursor stands before the window's length: cursor 2 with window 4 in a
    // scene of 10 gives -2 + 10 = 8. In the tutorial the window is added back instead, which gives
    // the cursor itself.
    if (index < 0) index += in.tutorial ? in.window : sceneCount;

    std::vector<std::string> codes;
    for (const auto& piece : in.laid) codes.push_back(piece.code);

    if (in.laid.size() >= 2) {
        const LaidPiece& oldest = in.laid[0];
        const LaidPiece& second = in.laid[1];
        // With margin 15 and length 40, the second piece counts as reached once its z is below 35.
        const bool heroReachesSecond = second.z < in.margin + second.length / 2;
        if (!oldest.resumable || (!second.resumable && heroReachesSecond)) {
            // Only the second piece is in the way here, so the oldest keeps its index and codes,
            // but the run starts from z 0.
            if (oldest.resumable) return RunPoint{scene, static_cast<float>(index), 0, 0, JoinCodes(codes)};
            // The search goes down from the piece before index; the min keeps it inside the list
            // when index lies past its end. The codes are dropped, since they belong to the window
            // being left.
            for (int k = std::min(index, sceneCount) - 1; k >= 0; --k)
                if (in.sceneResumable[static_cast<size_t>(k)]) return RunPoint{scene, static_cast<float>(k), 0, 0, ""};
            return RunPoint{scene, -1, 0, 0, ""};
        }
    }
    const float z = in.laid.empty() ? 0 : in.laid[0].z;
    return RunPoint{scene, static_cast<float>(index), z, in.heroHeight, JoinCodes(codes)};
}

bool ResumePointFits(int scene, int piece, float z, const std::vector<int>& normalScenes,
                     std::span<const int> sceneSizes) {
    if (std::find(normalScenes.begin(), normalScenes.end(), scene) == normalScenes.end()) return false;
    // The bounds must hold before sceneSizes is indexed below, as a scene can be listed as normal
    // and still have no size entry.
    if (scene < 0 || scene >= static_cast<int>(sceneSizes.size())) return false;
    return piece >= 0 && piece < sceneSizes[static_cast<size_t>(scene)] && std::isfinite(z);
}

}  // namespace quorvane::track
