/*
 * Maps a run family and a RideLook to a clip field, the kind it plays as and its speed factor. The
 * family selects the row of a table, and the look then selects between the variants of that row,
 * such as sneakers, broom, boat or hover-bike. The resulting ClipChoice holds pointers into the
 * caller's HeroClipNames, so those names must outlive it. A family without a clip gives an empty
 * choice, which callers can detect with HasField before Pick turns the choice into a state name.
 * Randomness enters only through the draw passed to Pick, so the tables themselves give the same
 * answer each time.
 */
#include "hero/hero_clip_choice.h"

#include "engine/core/clock.h"

namespace quorvane {
namespace {

using K = TypeAniRun;

// Stores the address of the name, not a copy, so a temporary must not be passed here or to Many.
ClipChoice One(const ClipName& name, K kind, float factor) { return {&name, nullptr, kind, factor}; }
ClipChoice Many(const ClipVariants& list, K kind, float factor) { return {nullptr, &list, kind, factor}; }

// Compares enum positions with both ends included. The sets below therefore depend on the order of
// TypeAniRun: a kind inserted between two bounds joins the set.
bool Between(K kind, K first, K last) { return int(kind) >= int(first) && int(kind) <= int(last); }

// Speed factors of the tables.
constexpr float kRunFactor = 1;
constexpr float kRocketRunFactor = 0.25f;
constexpr float kJumperRunFactor = 1.3f;
constexpr float kMoveNormalFactor = 0.8f;
constexpr float kMoveFactor = 0.6f;
constexpr float kMoveCableBoardFactor = 0.9f;
constexpr float kJumpFactor = 1.25f;
constexpr float kBoardJumpFactor = 1.5f;
constexpr float kWallSkisFactor = 0.75f;
constexpr float kWallCableFactor = 1;

/// Board families pick the hover-bike clip, else the boat's, else the board's.
template <class T>
const T& BoardPick(const RideLook& look, const T& cable, const T& boat, const T& skis) {
    if (look.hoverbikeBoard) return cable;
    if (look.boat) return boat;
    return skis;
}

}  // namespace

// The count must be at least 1, otherwise the upper bound becomes -1. Pick ensures this by
// returning early on an empty list.
VariantDraw GameVariantDraw() {
    return [](size_t count) { return static_cast<size_t>(engine::Clock::Range(0, static_cast<int>(count) - 1)); };
}

// A single name wins and uses up no random draw, and neither does an empty list. A list with one
// entry still draws, so changing a field from name to list shifts the random sequence.
std::string ClipChoice::Pick(const VariantDraw& draw) const {
    if (name) return *name;
    if (!variants || variants->empty()) return {};
    return (*variants)[draw(variants->size())];
}

bool IsRunKind(TypeAniRun kind) { return Between(kind, K::runNormal, K::runJumper); }
bool IsJumpKind(TypeAniRun kind) { return Between(kind, K::jumpNormal, K::jumpSkisMagnetPower); }
bool IsJumpOrFallKind(TypeAniRun kind) { return Between(kind, K::jumpNormal, K::fallJumper); }

// The kind returned is the family itself, so the playing kind can serve as the family for the next
// choice. Sneakers matter only to the two families on foot, and the broom only to the two rocket
// families.
ClipChoice RunClip(const HeroClipNames& c, TypeAniRun family, const RideLook& look) {
    switch (family) {
        case K::runNormal:
            return One(look.sneakers ? c.aniRunSneaker : c.aniRunNormal, family, kRunFactor);
        case K::runMagnet:
            return One(look.sneakers ? c.aniRunSneakerMagnet : c.aniRunMagnet, family, kRunFactor);
        case K::runSkis:
            return One(BoardPick(look, c.aniRunCable, c.aniRunBoat, c.aniRunSkis), family, kRunFactor);
        case K::runSkisMagnet:
            return One(BoardPick(look, c.aniRunCableMagnet, c.aniRunBoatMagnet, c.aniRunSkisMagnet), family,
                       kRunFactor);
        // The broom changes the clip but neither the kind nor the factor of 0.25.
        case K::runRocket:
            return One(look.broom ? c.aniRunBroom : c.aniRunRocket, family, kRocketRunFactor);
        case K::runRocketMagnet:
            return One(look.broom ? c.aniRunBroomMagnet : c.aniRunRocketMagnet, family, kRocketRunFactor);
        case K::runCable:
            return One(c.aniRunCable, family, kRunFactor);
        case K::runCableMagnet:
            return One(c.aniRunCableMagnet, family, kRunFactor);
        case K::runJetBall:
            return One(c.aniRunJetBall, family, kRunFactor);
        case K::runJetBallMagnet:
            return One(c.aniRunJetBallMagnet, family, kRunFactor);
        case K::runJumper:
            return Many(c.aniRunJumper, family, kJumperRunFactor);
        default:
            return {};
    }
}

// For example, runSkis to the left in a boat draws from aniLeftCable at 0.9, while a plain board
// plays the single aniLeftSkis at 0.6. Both report moveSkisLeft, so code that looks at the kind
// need not know the ride.
ClipChoice MoveClip(const HeroClipNames& c, TypeAniRun family, bool left, const RideLook& look) {
    const bool cableLike = look.hoverbikeBoard || look.boat;
    // The return type must stay a reference: One and Many keep the address of what they get, and a
    // copy would be gone before Pick reads it.
    auto side = [left](const auto& l, const auto& r) -> const auto& { return left ? l : r; };
    auto kind = [left](K l, K r) { return left ? l : r; };
    switch (family) {
        case K::runNormal:
            return One(side(c.aniLeftNormal, c.aniRightNormal), kind(K::moveNormalLeft, K::moveNormalRight),
                       kMoveNormalFactor);
        case K::runMagnet:
            return One(side(c.aniLeftMagnet, c.aniRightMagnet), kind(K::moveMagnetLeft, K::moveMagnetRight),
                       kMoveFactor);
        case K::runSkis: {
            const K k = kind(K::moveSkisLeft, K::moveSkisRight);
            if (cableLike) return Many(side(c.aniLeftCable, c.aniRightCable), k, kMoveCableBoardFactor);
            return One(side(c.aniLeftSkis, c.aniRightSkis), k, kMoveFactor);
        }
        case K::runSkisMagnet: {
            const K k = kind(K::moveSkisMagnetLeft, K::moveSkisMagnetRight);
            if (cableLike) return Many(side(c.aniLeftCableMagnet, c.aniRightCableMagnet), k, kMoveCableBoardFactor);
            return One(side(c.aniLeftSkisMagnet, c.aniRightSkisMagnet), k, kMoveFactor);
        }
        case K::runRocket:
            return One(look.broom ? side(c.aniLeftBroom, c.aniRightBroom) : side(c.aniLeftRocket, c.aniRightRocket),
                       kind(K::moveRocketLeft, K::moveRocketRight), kMoveFactor);
        case K::runRocketMagnet:
            return One(look.broom ? side(c.aniLeftBroomMagnet, c.aniRightBroomMagnet)
                                  : side(c.aniLeftRocketMagnet, c.aniRightRocketMagnet),
                       kind(K::moveRocketMagnetLeft, K::moveRocketMagnetRight), kMoveFactor);
        // Uses the same lists as a hover-bike board, but with kinds of its own and at 0.6 instead
        // of 0.9.
        case K::runCable:
            return Many(side(c.aniLeftCable, c.aniRightCable), kind(K::moveCableLeft, K::moveCableRight), kMoveFactor);
        case K::runCableMagnet:
            return Many(side(c.aniLeftCableMagnet, c.aniRightCableMagnet),
                        kind(K::moveCableMagnetLeft, K::moveCableMagnetRight), kMoveFactor);
        case K::runJetBall:
            return One(side(c.aniLeftJetBall, c.aniRightJetBall), kind(K::moveJetBallLeft, K::moveJetBallRight),
                       kMoveFactor);
        case K::runJetBallMagnet:
            return One(side(c.aniLeftJetBallMagnet, c.aniRightJetBallMagnet),
                       kind(K::moveJetBallMagnetLeft, K::moveJetBallMagnetRight), kMoveFactor);
        default:
            return {};
    }
}

// Only the two families on foot and the two board families can jump; the rest get an empty choice.
ClipChoice JumpClip(const HeroClipNames& c, TypeAniRun family, const RideLook& look) {
    const bool power = look.sneakers;
    switch (family) {
        case K::runNormal:
            return power ? Many(c.aniJumpPower, K::jumpPower, kJumpFactor)
                         : Many(c.aniJumpNormal, K::jumpNormal, kJumpFactor);
        case K::runMagnet:
            return power ? Many(c.aniJumpMagnetPower, K::jumpMagnetPower, kJumpFactor)
                         : Many(c.aniJumpMagnet, K::jumpMagnet, kJumpFactor);
        case K::runSkis:
            // Sneakers change the factor as well as the list: on a board the power jump plays at
            // 1.25 and the ordinary one at 1.5.
            return power ? Many(BoardPick(look, c.aniJumpCablePower, c.aniJumpBoatPower, c.aniJumpSkisPower),
                                K::jumpSkisPower, kJumpFactor)
                         : Many(BoardPick(look, c.aniJumpCable, c.aniJumpBoat, c.aniJumpSkis), K::jumpSkis,
                                kBoardJumpFactor);
        case K::runSkisMagnet:
            return power ? Many(BoardPick(look, c.aniJumpCableMagnetPower, c.aniJumpBoatMagnetPower,
                                          c.aniJumpSkisMagnetPower),
                                K::jumpSkisMagnetPower, kJumpFactor)
                         : Many(BoardPick(look, c.aniJumpCableMagnet, c.aniJumpBoatMagnet, c.aniJumpSkisMagnet),
                                K::jumpSkisMagnet, kBoardJumpFactor);
        default:
            return {};
    }
}

// Takes no family, so there is a clip for any look. The magnet has no influence, and the kind is
// jumpNormal even on a board.
ClipChoice DroneJumpClip(const HeroClipNames& c, bool caught, const RideLook& look) {
    if (caught) {
        if (look.hoverbikeBoard || look.boat) return One(c.aniFlyCamCatchBoat, K::jumpNormal, kJumpFactor);
        if (look.board) return One(c.aniFlyCamCatchSkis, K::jumpNormal, kJumpFactor);
        return One(c.aniFlyCamCatch, K::jumpNormal, kJumpFactor);
    }
    // A miss asks for the board before the boat, whereas a catch tests hover-bike and boat
    // together first. The order matters only if board and boat are both set.
    if (look.board) {
        return One(look.hoverbikeBoard ? c.aniFlyCamMissBoat : c.aniFlyCamMissSkis, K::jumpNormal, kJumpFactor);
    }
    if (look.boat) return One(c.aniFlyCamMissBoat, K::jumpNormal, kJumpFactor);
    return One(c.aniFlyCamMiss, K::jumpNormal, kJumpFactor);
}

// The boat has no roll of its own and shares the hover-bike's lists, still under the board's
// kinds.
ClipChoice DownClip(const HeroClipNames& c, TypeAniRun family, const RideLook& look) {
    const bool cableLike = look.hoverbikeBoard || look.boat;
    switch (family) {
        case K::runNormal:
            return Many(c.aniDownNormal, K::downNormal, kRunFactor);
        case K::runMagnet:
            return Many(c.aniDownMagnet, K::downMagnet, kRunFactor);
        case K::runSkis:
            return Many(cableLike ? c.aniDownCable : c.aniDownSkis, K::downSkis, kRunFactor);
        case K::runSkisMagnet:
            return Many(cableLike ? c.aniDownCableMagnet : c.aniDownSkisMagnet, K::downSkisMagnet, kRunFactor);
        default:
            return {};
    }
}

// Without a RideLook the ride cannot be told apart, so hover-bike and boat fall with the plain
// board's clip.
ClipChoice FallClip(const HeroClipNames& c, TypeAniRun family) {
    switch (family) {
        case K::runNormal:
            return One(c.aniFallNormal, K::fallNormal, kRunFactor);
        case K::runMagnet:
            return One(c.aniFallMagnet, K::fallMagnet, kRunFactor);
        case K::runSkis:
            return One(c.aniFallSkis, K::fallSkis, kRunFactor);
        case K::runSkisMagnet:
            return One(c.aniFallSkisMagnet, K::fallSkisMagnet, kRunFactor);
        default:
            return {};
    }
}

// The hover-bike sets the factor, 1 against 0.75 for a plain board, and the magnet sets the kind.
// With a magnet on a plain board and the wall on the left, the result is aniLeftSkisWallMagnet as
// wallLeftSkisMagnet at 0.75.
ClipChoice WallRideClip(const HeroClipNames& c, bool wallOnLeft, const RideLook& look) {
    const float factor = look.hoverbikeBoard ? kWallCableFactor : kWallSkisFactor;
    if (look.magnet) {
        const K kind = wallOnLeft ? K::wallLeftSkisMagnet : K::wallRightSkisMagnet;
        if (look.hoverbikeBoard)
            return One(wallOnLeft ? c.aniLeftCableWallMagnet : c.aniRightCableWallMagnet, kind, factor);
        return One(wallOnLeft ? c.aniLeftSkisWallMagnet : c.aniRightSkisWallMagnet, kind, factor);
    }
    const K kind = wallOnLeft ? K::wallLeftSkis : K::wallRightSkis;
    if (look.hoverbikeBoard) return One(wallOnLeft ? c.aniLeftCableWall : c.aniRightCableWall, kind, factor);
    return One(wallOnLeft ? c.aniLeftSkisWall : c.aniRightSkisWall, kind, factor);
}

// Goes by the look alone, unlike JumpClip, so it has a list for every ride, and sneakers are not
// asked for. The hover-bike flag counts only together with board. The reference points into the
// caller's names, and the list may be empty.
const ClipVariants& PowerJumpVariants(const HeroClipNames& c, const RideLook& look) {
    if (look.board && look.hoverbikeBoard) return look.magnet ? c.aniJumpCableMagnetPower : c.aniJumpCablePower;
    if (look.boat) return look.magnet ? c.aniJumpBoatMagnetPower : c.aniJumpBoatPower;
    if (look.board) return look.magnet ? c.aniJumpSkisMagnetPower : c.aniJumpSkisPower;
    return look.magnet ? c.aniJumpMagnetPower : c.aniJumpPower;
}

// CallBoats puts a boat on the board families too, but this function has no boat flag: a boat
// counts only if the caller passes it as board.
TypeAniRun FamilyAfterFall(bool board, bool magnet) {
    if (board) return magnet ? K::runSkisMagnet : K::runSkis;
    return magnet ? K::runMagnet : K::runNormal;
}

}  // namespace quorvane
