#pragma once
/// Power-up upgrade levels and duration ranges. A range is (lower, upper) seconds at level 0; each level adds
/// `timeAddPerLevel` to both ends (half of it for the jetpack, the hover-bike and the jet ball).
#include "engine/core/math.h"

namespace quorvane {

struct ModulesPowerUps {
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    static inline int levelUpgradeJetBall = 0;
    static inline int levelUpgradeDouble = 0;
    static inline int maxLevelItem = 10;

    static inline engine::Vec2 timeUsePower{22, 26};
    static inline engine::Vec2 timeUseMagnet{5, 10};
    static inline engine::Vec2 timeUseRocket{5, 10};
    static inline engine::Vec2 timeUseXPoint{22, 26};
    static inline engine::Vec2 timeUseCable{5, 10};
    static inline engine::Vec2 timeUseJetBall{5, 10};
    static inline engine::Vec2 timeUseDouble{10, 15};
    static inline engine::Vec2 timeUseSkis{22, 26};  ///< The hoverboard's, and that of any other code.
    static inline float timeAddPerLevel = 3;
};

}  // namespace quorvane
