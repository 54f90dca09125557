#pragma once
/// A barrier or a train on a track piece. Pooled with its piece: each time the piece is laid `CallStart` decides
/// whether it shows (or its alternates do instead), and while it is live and the game is in play it moves toward
/// the hero by its own speed, sounds its horn once as it comes near, and is counted for the task book and hidden
/// once it has dropped behind.
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class BarrierController : public engine::Component {
public:
    float lengthBarrier = 0;  ///< Length along z; the node is its middle.
    int percentShow = 100;    ///< Chance in percent that it shows when its piece is laid.
    /// Movement factor: it moves by speedMove x the frame speed x 50 units a second along z (negative: oncoming).
    float speedMove = 0;
    std::vector<engine::Ref<engine::Node>> objectOther;  ///< Alternates, started when it doesn't show.
    std::vector<engine::Ref<engine::Node>> objectMore;   ///< Companions, started with it.
    float farMoreHide = 0;                 ///< Extra distance behind the hero before it is counted and hidden.
    engine::Ref<engine::Node> listLights;  ///< A train's lights: off when it shows, on when its horn sounds.
    ClipRef audioHorn;
    int percentPlay = 100;    ///< Chance in percent that horn and lights go off.
    float distancePlay = 40;  ///< How far ahead its near end is when the horn check is made, once.
    bool statusPlay = false;  ///< The horn check has been made.
    bool startNow = false;    ///< Live: it moves, counts and can sound its horn.
    std::vector<engine::Ref<engine::Node>> listMaterials;  ///< The cars of a train that share one random livery.

    static void Describe(engine::Fields<BarrierController>& fields);

    /// The show decision, each time its piece is laid or a list that holds it is started.
    void CallStart();
    /// Starts a list of companions or alternates (uses nothing of this obstacle).
    void CallStartObject(const std::vector<engine::Ref<engine::Node>>& list);
    /// Stops it: no more moving, counting or sounding (a revive).
    void ResetBarrier() { startNow = false; }

    /// z of its near end.
    float NearEnd() const;

private:
    void OnFrame() override;
    /// False when the game's state keeps it hidden at this distance.
    bool MayShowNow() const;
    void PickLivery();
    void CountPassed();
    void CheckHorn();
};

}  // namespace quorvane
