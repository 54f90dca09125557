#pragma once
/// A slab of a bonus road that gives under the hero: when he lands on it, it dips, comes back up, waits a moment
/// and falls away. It does not move the slab back; the slab is one of its piece's displays, which the piece puts
/// back in place at every lay.
#include <utility>

#include "engine/scene/component.h"

namespace quorvane {

class BonusRoadDown : public engine::Component {
public:
    engine::Ref<engine::Node> parentTran;          ///< The slab that moves.
    std::pair<float, float> timeFall{0.1f, 0.5f};  ///< Range of the wait before the fall, seconds.
    float timeDownStart = 0.2f;                    ///< The dip: seconds, and units a second downward.
    float speedDownStart = 16;
    float timeDownEnd = 0.4f;  ///< The rise back.
    float speedDownEnd = 8;
    float timeDownTrap = 2;  ///< The fall.
    float speedDownTrap = 70;
    int percentPlay = 100;  ///< Chance in percent, per contact by the hero, that the slab is set off.

    bool statusRun = false;  ///< Set off.
    float runStart = 0;
    float runEnd = 0;
    float runTrap = 0;
    bool startRunStart = false;
    bool startRunEnd = false;
    bool startRunTrap = false;

    static void Describe(engine::Fields<BonusRoadDown>& fields);

    /// A falling slab is no ground.
    bool GetStatusTrap() const { return startRunTrap; }
    /// The fall begins (the named timer "StartTrap").
    void StartTrap();
    /// A solid contact: the hero may set the slab off.
    void HandleContact(const engine::Node& other);

private:
    void OnActivate() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnFrame() override;
    void MoveSlab(float dy);
};

}  // namespace quorvane
