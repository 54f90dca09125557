#pragma once
/// Which of the hero's clips an action plays: by run family, by what he rides and wears, and at what speed
/// factor. Plain functions over `HeroClipNames`, so the tables can be checked without a scene; the hero plays the
/// choice through `CallAniNew`.
#include <functional>
#include <string>

#include "hero/hero_clip_names.h"
#include "state/game_types.h"

namespace quorvane {

/// What the hero rides and wears, as the clip choice sees it.
struct RideLook {
    bool sneakers = false;        ///< `usePower`.
    bool magnet = false;          ///< `useMagnet`.
    bool board = false;           ///< `useSkis`: a hoverboard is ridden.
    bool hoverbikeBoard = false;  ///< The attached board model is of the hover-bike kind.
    bool boat = false;            ///< `useBoat`.
    bool broom = false;           ///< The equipped jetpack is a broom.
};

/// Draws an index below `count` (count ≥ 1). The game's draws come from the one random source.
using VariantDraw = std::function<size_t(size_t count)>;
VariantDraw GameVariantDraw();

/// One clip field (a single name or a list of variants) with the kind and speed factor it plays as. Empty when
/// the action has no clip for this family.
struct ClipChoice {
    const ClipName* name = nullptr;
    const ClipVariants* variants = nullptr;
    TypeAniRun kind = TypeAniRun::none;
    float factor = 1;

    bool HasField() const { return name || variants; }
    /// The state to play: the name, or a variant drawn from the list; empty when there is none.
    std::string Pick(const VariantDraw& draw) const;
};

// --- clip sets -------------------------------------------------------------------------------------------------------
bool IsRunKind(TypeAniRun kind);         ///< runNormal to runJumper: the run families.
bool IsJumpKind(TypeAniRun kind);        ///< jumpNormal to jumpSkisMagnetPower.
bool IsJumpOrFallKind(TypeAniRun kind);  ///< jumpNormal to fallJumper.

// --- choices ---------------------------------------------------------------------------------------------------------
/// The looped run clip a family returns to.
ClipChoice RunClip(const HeroClipNames& clips, TypeAniRun family, const RideLook& look);
/// The clip of a lane change; runJumper and the families outside the run kinds have none.
ClipChoice MoveClip(const HeroClipNames& clips, TypeAniRun family, bool left, const RideLook& look);
/// The clip of an ordinary jump (no drone under way).
ClipChoice JumpClip(const HeroClipNames& clips, TypeAniRun family, const RideLook& look);
/// The clip of a jump that catches (`caught`) or misses the drone; both play as jumpNormal at factor 1.25.
ClipChoice DroneJumpClip(const HeroClipNames& clips, bool caught, const RideLook& look);
/// The clip of a roll.
ClipChoice DownClip(const HeroClipNames& clips, TypeAniRun family, const RideLook& look);
/// The fall clip of the four ground families; the others have none.
ClipChoice FallClip(const HeroClipNames& clips, TypeAniRun family);
/// The clip of a board ride along a wall on the left or the right.
ClipChoice WallRideClip(const HeroClipNames& clips, bool wallOnLeft, const RideLook& look);
/// The variants a water ramp draws its jump from; it plays them as the current family at factor 1.25.
const ClipVariants& PowerJumpVariants(const HeroClipNames& clips, const RideLook& look);
/// The family after a flight ends: the board families while a board is ridden, the magnet twin while the magnet
/// runs.
TypeAniRun FamilyAfterFall(bool board, bool magnet);

}  // namespace quorvane
