#pragma once
/// The daily mission and challenge (records in the server's format) and the praise texts of a run.
#include "state/modules_forward.h"

namespace quorvane {

struct ModulesDaily {
    static inline bool newMissions = false;      ///< A new day has started: fetch a new mission.
    static inline bool newChallenge = false;     ///< A new day has started: fetch a new challenge.
    static inline std::string dataMissionsUse;   ///< Accepted mission record.
    static inline std::string dataChallengeUse;  ///< Accepted challenge record.
    static inline std::string dataMissionsNew;   ///< Mission record just fetched.
    static inline std::string dataChallengeNew;  ///< Challenge record just fetched.
    static inline std::string dataMissionsOld;   ///< Last completed mission record.
    static inline std::string dataChallengeOld;  ///< Last completed challenge record.
    static inline int indexItemMissions = 0;     ///< Item the mission asks for.
    static inline int totalItemMissions = 0;     ///< Count it asks for.
    static inline int runItemMissions = 0;       ///< Count reached so far.
    static inline int indexBonusMissions = 0;    ///< Reward kind (a `BonusIndex`).
    static inline int totalBonusMissions = 0;    ///< Reward amount.
    static inline StringList listTextRequire;    ///< Letters the challenge asks for.
    static inline StringList listTextColect;     ///< Letters collected so far.
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    static inline bool autoGetMissions = true;  ///< Fetch the mission when its box opens.
    static inline bool autoGetChallenge = true;
    /// Published by the resource registry: the mission item kinds and the challenge letters' models.
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
};

/// Praise texts during a run: the run scores at which they show, and whether each has shown in this run.
struct ModulesPraise {
    static inline int scoreNormalTextGood = 300;
    static inline int scoreNormalTextAwesome = 700;
    static inline int scoreNormalTextPerfect = 2000;
    static inline int scoreNormalTextExellent = 5000;
    static inline int scoreBonusTextAwesome = 200;  ///< Bonus-road score for the bonus "awesome".
    static inline int scoreBonusTextPerfect = 600;
    static inline float scoreBonusRoadRun = 0;  ///< Score gained on the current bonus road.
    static inline bool mesNormalTextGood = false;
    static inline bool mesNormalTextAwesome = false;
    static inline bool mesNormalTextPerfect = false;
    static inline bool mesNormalTextExellent = false;
    static inline bool mesBonusTextAwesome = false;
    static inline bool mesBonusTextPerfect = false;

    /// Published by the main page: each praise text as one effect object per language, and their parents.
    static inline NodeList textGood;
    static inline NodeList textAwesome;
    static inline NodeList textPerfect;
    static inline NodeList textExcellent;
    static inline NodeList textDiamond;
    static inline NodeList textStartMove;
    static inline NodeList textRoadBonus;
    static inline NodeList textDelivery;
    static inline NodeRef parentTextEffect;
    static inline NodeRef parentShowHide;
};

}  // namespace quorvane
