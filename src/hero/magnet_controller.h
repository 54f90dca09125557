#pragma once
/// Coin attraction. An attractor (`MagnetController`, on the magnet model and on the hero's sneaker and board
/// models) scans for free coins every 0.1 s and gives each one it catches a flight (`MoveToMagnet`); the coin
/// flies to its target and is credited when it arrives. A free coin is a track coin whose model is revealed and
/// that no attractor has caught yet.
///
/// A `MoveToMagnet` lives on the coin from the catch until the coin is credited, its target is gone or the run is
/// over; then the coin goes back under its piece, reset and hidden, ready for the piece's reuse.
#include "engine/scene/component.h"
#include "state/game_types.h"

namespace quorvane {

class MagnetController : public engine::Component {
public:
    float radiusMagnet = 10;
    float speedMove = 0.1f;  ///< Flight speed handed to each caught coin, units per second.
    float radiusEnd = 0.1f;  ///< Arrival distance handed to each caught coin.
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;  ///< Game time of the last scan.

    static void Describe(engine::Fields<MagnetController>& fields);

    /// Gives a coin its flight toward `objectFollow`.
    void SetupCoins(engine::Node& coinSet, engine::Node& objectFollow);

    /// A track coin that an attractor may catch: its model is revealed and no flight is on it.
    static bool IsFreeCoin(engine::Node& coin);

private:
    void OnPhysicsStep() override;
};

class MoveToMagnet : public engine::Component {
public:
    engine::Ref<engine::Node> myMagnet;  ///< The target.
    float speedMove = 10;
    float radiusEnd = 0.1f;
    engine::Ref<engine::Node> oldParent;  ///< The coin's parent before the flight.

    /// Ends the flight: the coin goes back under its piece, reset and hidden.
    void DestroyMe();

private:
    void OnStart() override;
    void OnFrame() override;

    bool ended = false;
};

}  // namespace quorvane
