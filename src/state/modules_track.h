#pragma once
/// The track: the crossroads turn, the resume position where the last run ended (saved), and the pools.
#include "state/modules_forward.h"

namespace quorvane {

struct ModulesTrack {
    static inline NodeRef terrainCrossroads;    ///< The crossroads piece being turned on.
    static inline NodeRef rotateCrossroads;     ///< The pivot of the turn.
    static inline float detalTerrain = 0;       ///< Depth of the crossroads piece when the turn starts.
    static inline bool moveCrossroads = false;  ///< First phase of a turn: the piece slides to the origin.
    static inline bool runCrossroads = false;
    static inline bool leftCrossroads = false;

    static inline int indexTypeTerrain = 0;     ///< Scene index where the last run ended.
    static inline int indexRunTerrain = 0;      ///< Piece index there.
    static inline float pointRunTerrain = 0;    ///< Position of that piece.
    static inline float pointHeroTerrain = 0;   ///< The hero's ground height there.
    static inline std::string listCodeTerrain;  ///< Codes of the pieces shown there, joined by ";".

    /// Published by the loading screen: the track-piece pools and the pooled pickups and airborne coins.
    static inline NodeRef poolTerrains;
    static inline NodeRef poolOthers;
    /// The downloaded bundle of piece templates.
    static inline std::shared_ptr<const PieceBundle> myAsset;
};

}  // namespace quorvane
