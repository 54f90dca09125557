#pragma once
/// The state of the current run. `ResetGame` puts most of it back before every run started from the menu; a
/// revive and game over adjust it themselves.
#include "state/game_types.h"

namespace quorvane {

struct ModulesRun {
    static inline StatusGame statusGame = StatusGame::menu;
    static inline int coinPlayer = 0;     ///< Coins collected in this run.
    static inline float scorePlayer = 0;  ///< Score of this run, advanced by the track every frame.
    static inline int timePlayer = 0;
    static inline int xPointPlayer = 1;          ///< Score multiplier, shown in the HUD as "x" and the number.
    static inline int xPointSecretBox = 0;       ///< Extra multiplier from a secret box (0: none).
    static inline int countScoreUse = 1;         ///< 1 + score boosters used in this run; sets the speed floor.
    static inline int xDiamondSecretBox = 1;     ///< Coin multiplier from a secret box (1: none).
    static inline int useHoverSecretBox = 0;     ///< The secret box's hover effect is running (0/1).
    static inline int timeSaveMe = 0;            ///< Revives in this run; the next one costs 2^timeSaveMe keys.
    static inline float timeSaveMeAllow = 0.5f;  ///< Seconds after a revive during which contacts are ignored.
    static inline float timeSaveMeLatest = 0;    ///< Game time of the last revive.

    // Power-ups and stretches under way.
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useJetBall = false;
    static inline bool useBonus = false;
    static inline bool useTemple = false;
    static inline bool useDouble = false;
    static inline bool useBoat = false;
    static inline bool useTakeBag = false;  ///< The clear final stretch of a bag delivery is under way.

    static inline bool allowUseHoverbike = true;  ///< The head-start button may be used now.
    static inline bool lockControll = false;      ///< The player's actions are ignored (set by the run flow).
    static inline bool startBonusRoad = false;    ///< The track has resumed forward motion after running back.
    static inline bool runAffterDownBonus =
        false;                                     ///< The run goes on after coming down from the bonus road or temple.
    static inline bool runGameOverEffect = false;  ///< The game-over camera effect has run for this death.
    static inline bool getPointFirst = false;    ///< The track has taken its game-over reference point for this death.
    static inline bool effectBonusCard = false;  ///< A scratch card was just won: the menu opens its page.
    static inline bool useSkisAfterBuy = false;  ///< Mount a hoverboard as soon as the in-run buy dialog closes.
    static inline bool reloadItemBuy = false;    ///< Rebuild the in-run buy buttons when the buy dialog closes.
    static inline bool underBridge = false;
    static inline bool showScorePlay = false;     ///< The results page shows this run's score.
    static inline bool autoTapPlay = false;       ///< Start the next run as soon as the menu opens.
    static inline int winRunning = 0;             ///< Which score to beat this run has passed (0: none).
    static inline bool playDogecoinMode = false;  ///< This run is in the contest mode.
    static inline int oldTypeMessage = 2;         ///< Last bonus-road banner: 0 win, 1 lose, other.
    static inline int runTimeShowAdsSaveMe = 0;   ///< Counter of the save-me advert offer.
    /// Chaser distance step: 2 dropped back, 1 close behind, 0 caught. Written through `Modules::distanceEnemy`.
    static inline int distanEnemy = 1;
    static inline int timeFarEnemy = 7;  ///< Seconds without a stumble before the chaser falls back.
};

}  // namespace quorvane
