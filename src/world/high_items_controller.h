#pragma once
/// The airborne coin trails and the pools of pickup effects. While the hero flies (a trampoline jump, a jetpack,
/// hover-bike or jet-ball flight) it lays a trail of coins at flight height in one lane, moves the trail to another
/// lane after a random number of coins, and now and then drops power-ups beside it; once the flight is over the
/// pools are cleared. It also plays the reveal sparkle of a coin and the bursts of a collected coin, item or
/// barrel from pools of effects. One instance lives on the pool object, which outlasts the loading scene; nothing
/// is created while a run goes on.
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class HighItemsController : public engine::Component {
public:
    float heighItems = 27;             ///< World height of the trail.
    float farMaxItems = 50;            ///< World z where each new coin or item is laid.
    engine::Vec2 rangeChange{15, 30};  ///< A trail's length, drawn from min .. max - 1.
    int percentItems = 5;              ///< Chance in percent of a drop at a trail's drop point.
    NodeList listCoins, listItems;
    NodeList listParCoins, listParEatCoins, listParEatItems, listParBoom;
    bool lockAllItem = true;  ///< The pools have been cleared since the last flight.
    int oldIndexCoins = 0;
    int runCoinLane = 0;
    int totalCoinLane = 15;
    int indexLane = 0;
    int oldLane = 0;
    float distance = 5;  ///< A new coin follows once the last one has come this much nearer.

    static void Describe(engine::Fields<HighItemsController>& fields);

    void ResetAllItems();
    void PlayEffectCoin(engine::Node& parent);
    void PlayEffectEatCoins(engine::Vec3 point);
    void PlayEffectEatItems(engine::Vec3 point, bool playAudio);
    void PlayEffectBoom(engine::Vec3 point);

    /// The controller on the pool object, or null.
    static HighItemsController* Main();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void StartTrail();
    void NextCoin();
    void DropItems();
    void Lay(engine::Node& item, float x);
    void PlayBurst(const NodeList& pool, engine::Vec3 point, bool playAudio);
    int DrawTrailLength() const;
};

/// The counter value of a trail's drop point: half the shortest trail, halves to the even neighbour.
int TrailDropPoint(float shortestTrail);
/// The lanes of one or two drops beside a trail in `trailLane`: one drop goes to the middle from a side lane and
/// to a side (`pickRight`) from the middle; two take the two lanes the trail leaves free.
std::vector<int> DropLanes(int trailLane, int drops, bool pickRight);

}  // namespace quorvane
