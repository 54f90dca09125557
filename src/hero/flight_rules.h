#pragma once
/// The rules of the flights, the drones and the bag delivery that need no scene: the drone catch window, the
/// drone's lane choice and its mix of low passes and lane moves, and the delivery's phase lengths and distance
/// label. The components call them and the tests check them directly.
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "state/game_types.h"

namespace engine {
class Node;
}

namespace quorvane {

/// What a drone test at take-off found.
enum class DroneCatch { none = 0, caught = 1, missed = 2 };

/// The catch window around the hero: how far above him the drone may be, and how near along z a jump catches it
/// or only just misses it.
struct DroneCatchWindow {
    float height = 7;
    float catchDistance = 3;
    float missDistance = 5;
};

/// A jump in the drone's lane catches it when it is at most `window.height` above the hero (a lower drone always
/// passes) and less than `catchDistance` from him along z, and misses it narrowly within `missDistance`.
DroneCatch JudgeDroneCatch(const DroneCatchWindow& window, int droneLane, int heroLane, float droneAbove, float droneZ);

/// The lanes a drone may pick next over a hero at `heroX` (rounded to whole units): the lanes beside his and his
/// own, never past the outer lanes of five. Any other x gives the middle lane alone.
std::vector<int> DroneLaneCandidates(int heroX);

/// The chance in percent that a spent hover starts a low pass rather than a lane move: the share of low passes
/// in the visit's budgets, rounded to the nearest whole percent.
int LowPassChance(int lowPassBudget, int laneMoveBudget);

/// A phase of the bag delivery lasts its base length over the run's frame speed, so a faster run shortens it.
/// A run standing still (speed 0 or less) counts at the base length instead of dividing by nothing.
float BagPhaseLength(float baseSeconds, float frameSpeed);

/// The delivery's distance label: the time left of the run and the final stretch, a tenth a second, with one
/// decimal and " Km"; never below 0.0.
std::string BagDistanceText(float playSeconds, float endSeconds, float frameSpeed, float elapsed);

/// The couriers that may bring the bag: every one but the equipped character; when that leaves none, any.
std::vector<int> CourierChoices(const std::vector<std::string>& courierCodes, const std::string& equippedCode);

/// The hero's tuning and state of the balloon flight and the drone ride, set on the character template. The
/// climbs go up to their heights at the climb speed times the hero's action factor; the times are how long he
/// hovers up there before he drops.
struct FlightTuning {
    float balloonHeight = 100;
    float speedBalloonFly = 1;
    float speedFlying = 1;  ///< The balloon's climb speed in use.
    float timeFlying = 0;
    float runTimeFlying = 0;
    bool isFlying = false;       ///< The balloon is up and the world below has changed.
    bool mesFlyBalloon = false;  ///< The balloon climbs or hovers.
    float flyHeight = 100;
    float speedFly = 1;
    float speedFlyCam = 1;  ///< The drone's climb speed in use.
    float timeFlyCam = 0;
    float runTimeFlyCam = 0;
    bool isFlyCam = false;   ///< The drone is up and the temple lies below.
    bool mesFlyCam = false;  ///< The drone climbs or hovers.
    float distanceHeightFlyCam = 7, distanceCatchFlyCam = 3, distanceMissFlyCam = 5;
    engine::Ref<engine::Node> boneFlyCam;  ///< Where a returning drone grips the hero.
    bool takeBag = false;                  ///< The bag is being handed over (its clip plays).
};

/// A prize of the bonus road's last box.
struct BonusPrize {
    BonusIndex kind = BonusIndex::keys;
    int amount = 0;
};
/// The prize for a draw of 1 to 3 (1 to 4 while head starts may be won): keys, boards, then head starts or
/// score boosters.
BonusPrize DrawBonusBoxPrize(int draw, bool headStartsAllowed);

/// Random draws of the drones, their traps and the bag delivery, both ends included. They come from a sequence of
/// their own, so that how often a drone visits never changes what the track lays.
int FlightRange(int a, int b);
/// Starts the sequence afresh for a run, from the game's random source without drawing from it, so that a seed
/// gives the same drones every time.
void SeedFlightDraws();
float FlightRange(float min, float max);

/// The clip kinds that carry a flight forward: while one of them plays in a flight, no other clip may replace it.
bool IsFlightClipKind(TypeAniRun kind);

}  // namespace quorvane
