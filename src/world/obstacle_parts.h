#pragma once
/// The small components of obstacles: the collision data that the hero reads when he touches one, the marker of
/// a crossroads, and a trap that explodes and costs coins.
#include <string>

#include "engine/scene/component.h"
#include "state/game_types.h"

namespace quorvane {

/// On each collider of an obstacle; read by the hero's collision handling, which judges the touch by it.
class BarrierInformation : public engine::Component {
public:
    bool supportSkis = false;  ///< On a hoverboard, touching it makes the hero jump.
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool isWallLeft = false;
    bool isWallRight = false;
    bool neverDestroy = false;  ///< A revive leaves it, and the hero's ground probe counts it as ground.
    /// The object that stands for the whole obstacle when it is hidden or tested; unset, the collider's own.
    engine::Ref<engine::Node> parentBarrier;

    static void Describe(engine::Fields<BarrierInformation>& fields);

    /// The obstacle this collider belongs to, whether or not the component has started yet.
    engine::Node& ParentBarrier() const { return parentBarrier ? *parentBarrier : GetNode(); }

private:
    void OnCreate() override { parentBarrier = &ParentBarrier(); }
};

/// On the collider that marks a crossroads; the hero's sideways probe starts the turn with its piece.
class Crossroads : public engine::Component {
public:
    engine::Ref<engine::Node> terrainCrossroads;

    static void Describe(engine::Fields<Crossroads>& fields) {
        fields.Link("terrainCrossroads", &Crossroads::terrainCrossroads);
    }
};

/// A trap that can explode on the hero. The scene data binds what sets it off to `DestroyMyTrap`.
class DestroyTrap : public engine::Component {
public:
    std::string effectDestroy;  ///< Template of the explosion.
    engine::Ref<engine::Node> parentTrap;

    static void Describe(engine::Fields<DestroyTrap>& fields);

    /// The explosion: coins lost, the effect beside the trap, the trap gone.
    void DestroyMyTrap();
};

}  // namespace quorvane
