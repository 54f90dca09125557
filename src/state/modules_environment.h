#pragma once
/// Fog, sky and the sky-change fade, and the drones with their traps.
#include "state/modules_forward.h"

namespace quorvane {

struct ModulesEnvironment {
    static inline engine::Color colorBGChangeMap{1, 1, 1, 1};  ///< Sky-change fade; its alpha is 0 at every run.
    static inline engine::Color colorFogNormal{1, 1, 1, 1};
    static inline engine::Color colorFogTemple{1, 1, 1, 1};
    static inline float distanceFogTempleX = 0;  ///< Current shift of the fog start in the temple.
    static inline float distanceFogTempleY = 0;  ///< Current shift of the fog end.
    static inline float distanceFoxMaxX = 70;    ///< Fog start shift applied in the temple.
    static inline float distanceFoxMaxY = 50;

    /// Published by the resource registry and the main page.
    static inline MaterialRef skyNormal;
    static inline MaterialRef skyBonus;
    static inline MaterialRef skyTemple;
    static inline MaterialRef matCoinNormal;
    static inline MaterialRef matCoinDouble;
    static inline MaterialRef matBGChangeMap;               ///< The sky-change fade.
    static inline std::vector<MaterialRef> listMaterTrain;  ///< Train materials picked at random.
};

struct ModulesDrones {
    static inline NodeRef flyCamNow;         ///< The drone flying now.
    static inline bool flyCamGoOut = false;  ///< It is leaving.
    static inline bool flyCamCatch = false;  ///< The hero has caught it.
    static inline NodeList listFlyCam;       ///< Filled by the drone spawner.
    static inline NodeList listTrap;
    static inline NodeList listSeaTrap;
    static inline NodeRef containFlyCam;
    static inline NodeRef containTraps;
    static inline NodeRef containSeaTraps;
};

}  // namespace quorvane
