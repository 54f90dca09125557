#pragma once
/// A trap a drone drops: it falls from the drone growing to full size, lands on the track as a track item of its
/// piece (so it scrolls and recycles with it) and acts when the hero runs into it: an exploding trap costs coins
/// and is gone, any other snaps shut on the hero's ankle and rides along as a visual. Traps are pooled in the drone
/// caller's containers and return there, switched off, at every return to the menu.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace engine {
class Animator;
}

namespace quorvane {

class TrapController : public engine::Component {
public:
    float speedDrop = 5;                     ///< Falling speed, units a second.
    float speedGrow = 1;                     ///< Growth of the scale a second, up to full size.
    engine::Ref<engine::Animator> myAni;     ///< "TriPlay" when it snaps shut.
    engine::Ref<engine::Animator> aniFloat;  ///< "TriIdle" in the air, "TriPlay" floating on water.
    bool exploNow = false;                   ///< The exploding kind.
    NodeRef effectDestroy;                   ///< Copied where it explodes.
    NodeRef effectFloat;                     ///< Shown while it floats on water.
    bool mesDrop = false;

    static void Describe(engine::Fields<TrapController>& fields);

    void SetTrapDrop(engine::Vec3 pointStart, engine::Node* containTrap);
    /// One step of the fall: grows and drops; past 50 units below its container it is lost.
    void HandleDrop(float speedNew, float growNew);
    /// The hero ran into it; `boneTrap` is where a closing trap holds on.
    void SetTrapPlay(engine::Node& boneTrap);

private:
    void OnFrame() override;
    void Land(engine::Node& ground, engine::Vec3 point, bool water);
};

}  // namespace quorvane
