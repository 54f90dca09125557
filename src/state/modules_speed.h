#pragma once
/// Speeds (factors of the track's base speed) and ranges (world units along z from the hero's line).
#include "engine/core/math.h"

namespace quorvane {

struct ModulesSpeed {
    static inline float speedGame = 0.75f;        ///< Speed factor of the world; 0.75 at every run.
    static inline float maxSpeedGame = 1.58f;     ///< Ceiling of the frame speed, raised at score thresholds.
    static inline float maxSpeedOrigin = 1.58f;   ///< Starting ceiling of every run.
    static inline float speedGameNow = 0;         ///< Effective speed of the current frame.
    static inline float moreSpeedAni = 0;         ///< Extra speed of every run animation of hero and chaser.
    static inline float maxSpeedAni = 1.5f;       ///< Ceiling of their animation speed.
    static inline float speedSlowCollider = 0;    ///< Base of `speedAddMoreUse` after a slowing obstacle.
    static inline float speedAddUseRocket = 2;    ///< `speedAddMoreUse` while a flying power-up runs.
    static inline float speedAddMoreUse = 1;      ///< Current extra speed multiplier (1: none).
    static inline float speedPercentHero = 0;     ///< Speed bonus of the equipped character (0.05 = +5 %).
    static inline float speedPercentSkis = 0;     ///< Of the ridden board or boat.
    static inline float speedPercentJetpack = 0;  ///< Of the active jetpack.
    static inline float speedBoatUp = 0;
    static inline float speedSneakerJump = 0;
    static inline float speedBuleArrow = 0;
    static inline float speedTempleRun = 1.1f;
    static inline float speedTempleRunBefore = 0.78f;
    static inline float speedCrossroads = 400;  ///< Turning speed at a crossroads, degrees per second.
    static inline float rangeReborn = 100;      ///< Radius (times `speedGame`) cleared around the hero at a revive.
    static inline float rangeRunObj = 150;      ///< Ahead of this, moving obstacles and pickups wait.
    static inline float rangeShowCoin = 50;     ///< Hidden coins within this distance ahead are revealed.
    static inline float rangeTakeOff = 70;      ///< Items within this distance ahead are hidden outside play.
    static inline float rangeHireBack = 10;     ///< Obstacles and pickups further behind are hidden.
    static inline float timeShowChest = 1.5f;   ///< Seconds of the camera move to the temple chest.
    static inline engine::Vec2 KTCScenes{480, 800};  ///< Reference screen size for swipe distances.
};

}  // namespace quorvane
