#pragma once
/// Equipment: what is equipped, owned and on trial, and the catalogue's models. Codes are three-digit strings; a
/// trial list starts with the filler "xxx" so that its saved text is never empty.
#include "state/modules_forward.h"

namespace quorvane {

struct ModulesItems {
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "003";
    static inline std::string codeJetpackUse = "001";
    static inline std::string codeBoatUse = "001";
    /// Items tried for one run (empty: none); cleared at game over.
    static inline std::string codeHeroTrying;
    static inline std::string codeSkisTrying;
    static inline std::string codeJetpackTrying;
    static inline std::string codeBoatTrying;

    static inline StringList listHeroUnlock = {"001"};
    static inline StringList listSkisUnlock = {"003", "018"};
    static inline StringList listJetpackUnlock = {"001"};
    static inline StringList listBoatUnlock = {"001"};
    static inline StringList listHeroTrial = {"xxx", "002", "003", "004", "007"};
    static inline StringList listSkisTrial = {"xxx", "007", "008", "011", "015"};
    static inline StringList listJetpackTrial = {"xxx", "008"};
    static inline StringList listBoatTrial = {"xxx"};
    /// Boards ridden as hover-bikes (their own riding clip and effects).
    static inline StringList listIDSkisHover = {"013", "014", "015", "016", "020"};
    static inline std::string codeSkisReward = "006";  ///< Board given with the first game-over bonus.
    static inline std::string codeHeroReward = "002";  ///< Character of the social reward.

    /// The catalogue's model templates and board icons, published by the equipment lists at start.
    static inline NodeList listHeroUse;
    static inline NodeList listSkisUse;
    static inline NodeList listJetpackUse;
    static inline NodeList listBoatUse;
    static inline std::vector<IconHoverBuy> listIcon;
};

}  // namespace quorvane
