#pragma once
/// Player settings and first-run flags (saved with the settings or on their own keys).
#include <string>

namespace quorvane {

struct ModulesSettings {
    static inline int indexLanguage = 0;          ///< Current language, 0..10, the index into every text table.
    static inline int autoCheckLang = 1;          ///< 1 while the start-up still takes the system language.
    static inline int volumeBackground = 1;       ///< Music on (1) or off (0); used directly as the music volume.
    static inline int volumeAction = 1;           ///< Sound effects on (1) or off (0); used as the effects volume.
    static inline int reducedEffect = 1;          ///< Graphics level: 2 low, 1 medium, 0 high.
    static inline int skyEffect = 0;              ///< Saved with the settings but never read back.
    static inline int valueSensitivity = 92;      ///< Swipe sensitivity, 0..100.
    static inline int countryEnemy = 1;           ///< Rivals from the player's country (1) or from friends (0).
    static inline int curvedWorld = 1;            ///< World bending on (1) or off (0).
    static inline int clickRate = 0;              ///< 1 once the player opened the store from the rate dialog.
    static inline std::string gameGuide = "YES";  ///< "YES" while the first-run tutorial is pending, then "NO".
    static inline int showDownBoat = 0;           ///< 1 once the player swiped down on a boat (its hint is then gone).
    static inline int totalUseGame = 0;           ///< Launch counter, at most 1000.
    static inline int versionCode = 1;            ///< Saved data version; a change drops the resume position.
    static inline int stepGuide = 0;              ///< Step reached in the first-run tutorial (not saved).
};

}  // namespace quorvane
