#pragma once
/// Currencies, totals, best scores and their caps.
#include <string>

namespace quorvane {

struct ModulesCurrency {
    static inline int totalCoin = 0;
    static inline int totalKey = 10;  ///< The saved default is 0, so 10 never survives the start-up load.
    static inline int totalSkis = 5;  ///< Hoverboards owned.
    static inline int totalScoreBooster = 0;
    static inline int totalHeadStart = 0;
    static inline int totalWheelSpin = 0;
    static inline int totalMysteryBox = 0;   ///< Mystery boxes to open after the run; 0 at every run.
    static inline int totalScratchCard = 0;  ///< Scratch cards to play after the run; not saved.
    static inline float totalScore = 100;    ///< Best score ever (saved rounded).
    static inline float totalScoreWeek = 0;  ///< This week's best, sent with the score post.
    static inline float totalScoreDoge = 0;  ///< Best score in the contest mode.
    static inline float totalScoreNow = 0;   ///< The rival's score shown during the run: the next one to beat.
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 9999;
    static inline int maxUseScorebooster = 7;  ///< Most score boosters usable in one run.
    static inline int buyDoubleCoins = 1;      ///< Coin factor owned: 1, or 2 with double coins.
    static inline int buyStarterPack = 1;      ///< 1 not owned, 2 owned.
    static inline int bonusFirst = 0;          ///< 1 once the one-time bonus of the first game over is paid.
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    static inline int coinBonusInvite = 300;         ///< Coins promised per invite.
    static inline int coinMaxInvite = 5000;          ///< Invite coins still available today.
    static inline std::string bonusFacebook = "No";  ///< Social-bonus flag; saved and loaded, set by nothing.
    /// The hover-bike and head-start content. Off, and nothing turns it on; it also makes the saved head-start
    /// default 0.
    static inline bool allowHoverbike = false;
};

}  // namespace quorvane
