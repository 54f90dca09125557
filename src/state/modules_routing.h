#pragma once
/// The after-run page chain and the advert pacing.
#include <string>
#include "engine/core/math.h"

namespace quorvane {

struct ModulesRouting {
    static inline std::string nextPageOpenBox = "ShowAchievement";     ///< After the mystery box; emptied every run.
    static inline std::string nextPageOpenBoxOld = "ShowAchievement";  ///< Kept while the wheel page runs.
    static inline std::string nextPageWheelSpin = "ShowAchievement";
    static inline std::string nextPageScratchCard = "ShowAchievement";  ///< Emptied every run.
    static inline std::string nextPageScratchCardOld = "ShowAchievement";
};

struct ModulesAdverts {
    static inline std::string itemBonusViewAds = "Skis";  ///< What the pending rewarded video gives: "Skis" or "Key".
    static inline engine::Vec2 numberSkisBonus{1, 3};     ///< Hoverboards a rewarded video gives, upper end excluded.
    static inline engine::Vec2 numberKeyBonus{1, 2};      ///< Keys, upper end excluded.
    static inline int timeShowInterstitial = 2;
    static inline int runTimeShowInterstitial = 0;  ///< Game overs since the last interstitial.
};

}  // namespace quorvane
