/*
 * Fixes the numbers of the game's shared states and kinds and pairs each enumeration with a table
 * of its value names. The enumerations count up from 0 without gaps and the tables list the names
 * in the same order, so a name's position is its value's number. A new value therefore goes at the
 * end of its enumeration, its name at the end of the table, and the count in the assertion at the
 * bottom rises by one. The assertions compare lengths, not order, so the order has to be kept by
 * hand.
 */
#pragma once
/// The game's shared enumerations. Their numbers are part of the game's data (templates, records, panel names),
/// so they never change; each has its value names for templates and the driver.
#include "engine/scene/fields.h"

namespace quorvane {

// clang-format off
/// The game's state.
enum class StatusGame : int {
    // These are plain numbers and not bit flags: 3 is `pause`, not `start` and `play` together, so
    // a test for two states takes two comparisons.
    menu = 0, start = 1, play = 2, pause = 3, flyScene = 4, over = 5, bonusEffect = 6, stop = 7
};

/// The hero's coarse state, also replayed by the chaser.
enum class StatusHero : int {
    // The fall values fill 6 to 9, and a comparison with `fall` alone does not match the three
    // after it.
    idle = 0, run = 1, jump = 2, down = 3, left = 4, right = 5, fall = 6, fallA = 7, fallB = 8, fallC = 9
};

/// The kinds of hero animation clip; runNormal to runJumper are the run families the hero returns to.
enum class TypeAniRun : int {
    // From 2 to 11 each plain run is even and its magnet form is the next number: `runSkis` 4,
    // `runSkisMagnet` 5. `runJumper` has no magnet form; 13 is `runBonus`.
    none = 0, idleMenu = 1, runNormal = 2, runMagnet = 3, runSkis = 4, runSkisMagnet = 5, runRocket = 6,
    runRocketMagnet = 7, runCable = 8, runCableMagnet = 9, runJetBall = 10, runJetBallMagnet = 11, runJumper = 12,
    // Within a jump group the power form adds 1 and the magnet form adds 2, so
    // `jumpSkisMagnetPower` is 18 + 1 + 2 = 21.
    runBonus = 13, jumpNormal = 14, jumpPower = 15, jumpMagnet = 16, jumpMagnetPower = 17, jumpSkis = 18,
    jumpSkisPower = 19, jumpSkisMagnet = 20, jumpSkisMagnetPower = 21, fallNormal = 22, fallMagnet = 23,
    // Only the normal and skis falls have a magnet form, so the run families' step of 1 does not
    // carry over: the number after `fallRocket` is `fallCable`.
    fallSkis = 24, fallSkisMagnet = 25, fallRocket = 26, fallCable = 27, fallJetBall = 28, fallJumper = 29,
    // The left moves fill 30 to 39 in the order of runs 2 to 11, and the right moves repeat them
    // 10 higher: `runCable` 8, `moveCableLeft` 36, `moveCableRight` 46. `runJumper` has no move of
    // its own; 12 + 28 would land on `moveNormalRight`.
    moveNormalLeft = 30, moveMagnetLeft = 31, moveSkisLeft = 32, moveSkisMagnetLeft = 33, moveRocketLeft = 34,
    moveRocketMagnetLeft = 35, moveCableLeft = 36, moveCableMagnetLeft = 37, moveJetBallLeft = 38,
    moveJetBallMagnetLeft = 39, moveNormalRight = 40, moveMagnetRight = 41, moveSkisRight = 42,
    moveSkisMagnetRight = 43, moveRocketRight = 44, moveRocketMagnetRight = 45, moveCableRight = 46,
    moveCableMagnetRight = 47, moveJetBallRight = 48, moveJetBallMagnetRight = 49, downNormal = 50, downMagnet = 51,
    downSkis = 52, downSkisMagnet = 53, callSkis = 54, balloonUp = 55, balloonDown = 56, balloonDriver = 57,
    // In the wall clips the right side adds 1 and the magnet adds 2, unlike the moves, where the
    // right side adds 10.
    seeSideLeft = 58, seeSideRight = 59, wallLeftSkis = 60, wallRightSkis = 61, wallLeftSkisMagnet = 62,
    // The four deaths stand in the order of `TypeFalling`: 64 + 3, for `policeCatch`, is
    // `dieCatch` 67.
    wallRightSkisMagnet = 63, dieFront = 64, dieBack = 65, dieBackScene = 66, dieCatch = 67, flyCamUp = 68,
    flyCamDown = 69, flyCamSway = 70, stumble = 71, takeBag = 72
};

/// The death kinds.
enum class TypeFalling : int { front = 0, back = 1, backScene = 2, policeCatch = 3 };

/// How a collision touched the hero.
enum class TypeCollider : int { top = 0, bottom = 1, right = 2, left = 3, front = 4, slower = 5 };

/// How an obstacle behaves.
enum class TypeBarrier : int { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

/// The kinds of track item. Power-up timer panels are named by these numbers.
enum class TypeItems : int {
    // Because panels carry these numbers as names, a value inserted before `sneaker` would make it
    // 3, and the magnet's panel would then answer to it.
    coin = 0, key = 1, sneaker = 2, magnet = 3, jetpack = 4, trampoline = 5, xpoint = 6, hoverboard = 7,
    scoreBooster = 8, headStart = 9, mysteryBox = 10, hoverbike = 11, balloon = 12, missions = 13, challenge = 14,
    nextGate = 15, roadBonus = 16, boxBonus = 17, startTunner = 18, endTunner = 19, jetball = 20, doubleCoin = 21,
    boomTNT = 22, trap = 23, spinWheel = 24, chestTemple = 25, waterRamp = 26, playAudio = 27, blueArrow = 28,
    secretBox = 29, startBridge = 30, endBridge = 31, endBag = 32
};

/// What a coin attractor serves.
enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };

/// The bag delivery's phase.
enum class StateBag : int { nothing = 0, cooldown = 1, takeBag = 2, runPlay = 3, endBag = 4 };

/// The drone's phase.
enum class StateFlyCam : int { comeIn = 0, stayHere = 1, moveLane = 2, moveSlow = 3, goOut = 4, comeBack = 5 };

/// The catalogue whose owned list a grey-until-owned model consults.
enum class TypeShop : int { hero = 0, skis = 1 };

/// The axis of a showcase spin.
enum class AxisRotate : int { axisX = 0, axisY = 1, axisZ = 2 };

/// The reward kinds; also the bonus field of the mission and challenge records and the order of the reward icons.
enum class BonusIndex : int {
    // Apart from coins and keys, which are 0 and 1 in `TypeItems` too, the numbers differ between
    // the lists: the hoverboard is 2 here and 7 there. Convert case by case, not with a cast.
    coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4, wheelSpins = 5, scratchCards = 6
};

// clang-format on

}  // namespace quorvane

// clang-format off
template <>
struct engine::EnumNames<quorvane::StatusGame> {
    // The tables stand outside `quorvane` because C++ lets a template be specialised only in a
    // namespace that encloses it.
    static constexpr const char* names[] = {
        "menu", "start", "play", "pause", "flyScene", "over", "bonusEffect", "stop"};
};
template <>
struct engine::EnumNames<quorvane::StatusHero> {
    static constexpr const char* names[] = {
        "idle", "run", "jump", "down", "left", "right", "fall", "fallA", "fallB", "fallC"};
};
template <>
struct engine::EnumNames<quorvane::TypeAniRun> {
    // The line breaks here do not follow those of the enumeration; the first line ends at number
    // 7, the second at 14. A forgotten comma would join two neighbouring strings into one name,
    // and the assertion would then stop the build at 72 instead of 73.
    static constexpr const char* names[] = {
        "none", "idleMenu", "runNormal", "runMagnet", "runSkis", "runSkisMagnet", "runRocket", "runRocketMagnet",
        "runCable", "runCableMagnet", "runJetBall", "runJetBallMagnet", "runJumper", "runBonus", "jumpNormal",
        "jumpPower", "jumpMagnet", "jumpMagnetPower", "jumpSkis", "jumpSkisPower", "jumpSkisMagnet",
        "jumpSkisMagnetPower", "fallNormal", "fallMagnet", "fallSkis", "fallSkisMagnet", "fallRocket", "fallCable",
        "fallJetBall", "fallJumper", "moveNormalLeft", "moveMagnetLeft", "moveSkisLeft", "moveSkisMagnetLeft",
        "moveRocketLeft", "moveRocketMagnetLeft", "moveCableLeft", "moveCableMagnetLeft", "moveJetBallLeft",
        "moveJetBallMagnetLeft", "moveNormalRight", "moveMagnetRight", "moveSkisRight", "moveSkisMagnetRight",
        "moveRocketRight", "moveRocketMagnetRight", "moveCableRight", "moveCableMagnetRight", "moveJetBallRight",
        "moveJetBallMagnetRight", "downNormal", "downMagnet", "downSkis", "downSkisMagnet", "callSkis", "balloonUp",
        "balloonDown", "balloonDriver", "seeSideLeft", "seeSideRight", "wallLeftSkis", "wallRightSkis",
        "wallLeftSkisMagnet", "wallRightSkisMagnet", "dieFront", "dieBack", "dieBackScene", "dieCatch", "flyCamUp",
        "flyCamDown", "flyCamSway", "stumble", "takeBag"};
};
template <>
struct engine::EnumNames<quorvane::TypeFalling> {
    static constexpr const char* names[] = {"front", "back", "backScene", "policeCatch"};
};
template <>
struct engine::EnumNames<quorvane::TypeCollider> {
    // Right comes before left here, while `StatusHero` has left before right, so no fixed offset
    // leads from one to the other.
    static constexpr const char* names[] = {"top", "bottom", "right", "left", "front", "slower"};
};
template <>
struct engine::EnumNames<quorvane::TypeBarrier> {
    static constexpr const char* names[] = {"normal", "alwaysFall", "neverFall", "slowSpeed"};
};
template <>
struct engine::EnumNames<quorvane::TypeItems> {
    // The strings are data as much as the numbers: a template that holds a name finds no match
    // once it is respelled here.
    static constexpr const char* names[] = {
        "coin", "key", "sneaker", "magnet", "jetpack", "trampoline", "xpoint", "hoverboard", "scoreBooster",
        "headStart", "mysteryBox", "hoverbike", "balloon", "missions", "challenge", "nextGate", "roadBonus",
        "boxBonus", "startTunner", "endTunner", "jetball", "doubleCoin", "boomTNT", "trap", "spinWheel",
        "chestTemple", "waterRamp", "playAudio", "blueArrow", "secretBox", "startBridge", "endBridge", "endBag"};
};
template <>
struct engine::EnumNames<quorvane::TypeMagnet> {
    // The same words have other numbers in `TypeItems`, where the magnet is 3, the sneaker 2 and
    // the hoverboard 7.
    static constexpr const char* names[] = {"magnet", "sneaker", "hoverboard"};
};
template <>
struct engine::EnumNames<quorvane::StateBag> {
    // `takeBag` is also a clip in `TypeAniRun` (72) and `endBag` a track item (32); a name has a
    // number only together with its enumeration.
    static constexpr const char* names[] = {"nothing", "cooldown", "takeBag", "runPlay", "endBag"};
};
template <>
struct engine::EnumNames<quorvane::StateFlyCam> {
    static constexpr const char* names[] = {"comeIn", "stayHere", "moveLane", "moveSlow", "goOut", "comeBack"};
};
template <>
struct engine::EnumNames<quorvane::TypeShop> {
    static constexpr const char* names[] = {"hero", "skis"};
};
template <>
struct engine::EnumNames<quorvane::AxisRotate> {
    static constexpr const char* names[] = {"axisX", "axisY", "axisZ"};
};
template <>
struct engine::EnumNames<quorvane::BonusIndex> {
    static constexpr const char* names[] = {
        "coins", "keys", "hoverboards", "headStarts", "scoreBoosters", "wheelSpins", "scratchCards"};
};
// clang-format on

// Every value has its name.
static_assert(std::size(engine::EnumNames<quorvane::StatusGame>::names) == 8);
static_assert(std::size(engine::EnumNames<quorvane::StatusHero>::names) == 10);
// The expected count is the last value plus one: `takeBag` is 72, so 73 names.
static_assert(std::size(engine::EnumNames<quorvane::TypeAniRun>::names) == 73);
static_assert(std::size(engine::EnumNames<quorvane::TypeFalling>::names) == 4);
static_assert(std::size(engine::EnumNames<quorvane::TypeCollider>::names) == 6);
static_assert(std::size(engine::EnumNames<quorvane::TypeBarrier>::names) == 4);
static_assert(std::size(engine::EnumNames<quorvane::TypeItems>::names) == 33);
static_assert(std::size(engine::EnumNames<quorvane::TypeMagnet>::names) == 3);
static_assert(std::size(engine::EnumNames<quorvane::StateBag>::names) == 5);
static_assert(std::size(engine::EnumNames<quorvane::StateFlyCam>::names) == 6);
static_assert(std::size(engine::EnumNames<quorvane::TypeShop>::names) == 2);
static_assert(std::size(engine::EnumNames<quorvane::AxisRotate>::names) == 3);
static_assert(std::size(engine::EnumNames<quorvane::BonusIndex>::names) == 7);
