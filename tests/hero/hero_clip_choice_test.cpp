// Which clip each action plays, by run family and by what the hero rides and wears.
#include <gtest/gtest.h>

#include "hero/hero_clip_choice.h"

namespace quorvane {
namespace {

using K = TypeAniRun;

const HeroClipNames clips;  // the choice hands back fields, so their addresses tell them apart

// A choice points either to a single name or to a list of variants. Both are returned as an
// untyped address, so one table column can hold either sort of field, and the result is null when
// the choice has no clip.
const void* FieldOf(const ClipChoice& choice) {
    if (choice.name) return choice.name;
    return choice.variants;
}

// One expected outcome. The field is the address of the member of clips that must be chosen, or
// null where no clip is expected, in which case kind and factor are not compared.
struct Row {
    const char* what;
    ClipChoice choice;
    const void* field;
    K kind;
    float factor;
};

void Check(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        // Compares addresses, not text, so two fields with equal contents would still be told
        // apart. The check on the next line skips the rest for rows that expect no clip.
        EXPECT_EQ(FieldOf(row.choice), row.field) << row.what;
        if (!row.field) continue;
        EXPECT_EQ(row.choice.kind, row.kind) << row.what;
        EXPECT_FLOAT_EQ(row.choice.factor, row.factor) << row.what;
    }
}

// Starting points for the rows below, with the flags that are not named left at their defaults.
// The hover-bike sets two flags, because it is a board as well; a rule that looked at board first
// would treat it as a plain one.
const RideLook onFoot{};
const RideLook sneakers{.sneakers = true};
const RideLook board{.board = true};
const RideLook hoverbike{.board = true, .hoverbikeBoard = true};
const RideLook boat{.boat = true};
const RideLook broom{.broom = true};

// The ride changes the clip but not the kind: runSkis gives aniRunSkis on a board and aniRunCable
// on a hover-bike, and reports runSkis for both. The last row passes a kind that is not a run
// family and expects no clip.
TEST(ClipChoice, RunClipsByFamily) {
    Check({
        {"on foot", RunClip(clips, K::runNormal, onFoot), &clips.aniRunNormal, K::runNormal, 1},
        {"sneakers", RunClip(clips, K::runNormal, sneakers), &clips.aniRunSneaker, K::runNormal, 1},
        {"magnet and sneakers", RunClip(clips, K::runMagnet, sneakers), &clips.aniRunSneakerMagnet, K::runMagnet, 1},
        {"board", RunClip(clips, K::runSkis, board), &clips.aniRunSkis, K::runSkis, 1},
        {"hover-bike board", RunClip(clips, K::runSkis, hoverbike), &clips.aniRunCable, K::runSkis, 1},
        {"boat with magnet", RunClip(clips, K::runSkisMagnet, boat), &clips.aniRunBoatMagnet, K::runSkisMagnet, 1},
        {"broom", RunClip(clips, K::runRocket, broom), &clips.aniRunBroom, K::runRocket, 0.25f},
        {"trampoline", RunClip(clips, K::runJumper, onFoot), &clips.aniRunJumper, K::runJumper, 1.3f},
        {"no family", RunClip(clips, K::jumpNormal, onFoot), nullptr, K::none, 0},
    });
}

// The boolean is true for a move to the left. The magnet comes in through the run family here, not
// through the look. A boat borrows the cable clip yet keeps the kind moveSkisLeft, and its factor
// of 0.9 differs from the 0.6 that the same clip has on the cable, so clip, kind and factor have
// to be checked together.
TEST(ClipChoice, LaneChangeClips) {
    Check({
        {"left on foot", MoveClip(clips, K::runNormal, true, onFoot), &clips.aniLeftNormal, K::moveNormalLeft, 0.8f},
        {"right with magnet", MoveClip(clips, K::runMagnet, false, onFoot), &clips.aniRightMagnet, K::moveMagnetRight,
         0.6f},
        {"left on a boat", MoveClip(clips, K::runSkis, true, boat), &clips.aniLeftCable, K::moveSkisLeft, 0.9f},
        {"right on a board", MoveClip(clips, K::runSkis, false, board), &clips.aniRightSkis, K::moveSkisRight, 0.6f},
        {"left on the hover-bike", MoveClip(clips, K::runCable, true, onFoot), &clips.aniLeftCable, K::moveCableLeft,
         0.6f},
        {"left on a broom with magnet", MoveClip(clips, K::runRocketMagnet, true, broom), &clips.aniLeftBroomMagnet,
         K::moveRocketMagnetLeft, 0.6f},
        {"trampoline has none", MoveClip(clips, K::runJumper, true, onFoot), nullptr, K::none, 0},
    });
}

// Sneakers change the kind as well as the clip, from jumpNormal to jumpPower, while the hover-bike
// changes the clip and the factor, to 1.5, and stays jumpSkis. FallClip takes no ride, so only the
// run family decides there. The rocket family has neither a jump nor a roll clip, and the cable
// family has no fall clip.
TEST(ClipChoice, JumpRollAndFallClips) {
    Check({
        {"jump", JumpClip(clips, K::runNormal, onFoot), &clips.aniJumpNormal, K::jumpNormal, 1.25f},
        {"sneaker jump", JumpClip(clips, K::runNormal, sneakers), &clips.aniJumpPower, K::jumpPower, 1.25f},
        {"hover-bike jump", JumpClip(clips, K::runSkis, hoverbike), &clips.aniJumpCable, K::jumpSkis, 1.5f},
        {"boat, magnet, sneakers", JumpClip(clips, K::runSkisMagnet, {.sneakers = true, .boat = true}),
         &clips.aniJumpBoatMagnetPower, K::jumpSkisMagnetPower, 1.25f},
        {"no jump clip in flight", JumpClip(clips, K::runRocket, onFoot), nullptr, K::none, 0},
        {"roll", DownClip(clips, K::runNormal, onFoot), &clips.aniDownNormal, K::downNormal, 1},
        {"roll on a boat", DownClip(clips, K::runSkis, boat), &clips.aniDownCable, K::downSkis, 1},
        {"roll on a board with magnet", DownClip(clips, K::runSkisMagnet, board), &clips.aniDownSkisMagnet,
         K::downSkisMagnet, 1},
        {"no roll clip in flight", DownClip(clips, K::runRocket, onFoot), nullptr, K::none, 0},
        {"fall with magnet", FallClip(clips, K::runMagnet), &clips.aniFallMagnet, K::fallMagnet, 1},
        {"no fall clip for a flight", FallClip(clips, K::runCable), nullptr, K::none, 0},
    });
}

// For the drone the boolean means a catch, and for the wall the left side. The drone rows all
// expect the kind jumpNormal at 1.25, so only the clip tells them apart; a hover-bike shares the
// boat's clips there. WallRideClip is given no run family, so the magnet has to come from the
// look.
TEST(ClipChoice, DroneWallAndRampClips) {
    Check({
        {"catch on foot", DroneJumpClip(clips, true, onFoot), &clips.aniFlyCamCatch, K::jumpNormal, 1.25f},
        {"catch on a board", DroneJumpClip(clips, true, board), &clips.aniFlyCamCatchSkis, K::jumpNormal, 1.25f},
        {"catch on a hover-bike", DroneJumpClip(clips, true, hoverbike), &clips.aniFlyCamCatchBoat, K::jumpNormal,
         1.25f},
        {"catch on a boat", DroneJumpClip(clips, true, boat), &clips.aniFlyCamCatchBoat, K::jumpNormal, 1.25f},
        {"miss on a board", DroneJumpClip(clips, false, board), &clips.aniFlyCamMissSkis, K::jumpNormal, 1.25f},
        {"miss on a hover-bike", DroneJumpClip(clips, false, hoverbike), &clips.aniFlyCamMissBoat, K::jumpNormal,
         1.25f},
        {"miss on a boat", DroneJumpClip(clips, false, boat), &clips.aniFlyCamMissBoat, K::jumpNormal, 1.25f},
        {"wall left on a board", WallRideClip(clips, true, board), &clips.aniLeftSkisWall, K::wallLeftSkis, 0.75f},
        {"wall right, hover-bike, magnet", WallRideClip(clips, false, {.magnet = true, .hoverbikeBoard = true}),
         &clips.aniRightCableWallMagnet, K::wallRightSkisMagnet, 1},
    });
    // The function returns a reference to a list inside clips, so its address is compared. With
    // both board flags set the hover-bike's list must win over the plain board's.
    EXPECT_EQ(&PowerJumpVariants(clips, {.magnet = true, .board = true, .hoverbikeBoard = true}),
              &clips.aniJumpCableMagnetPower);
    EXPECT_EQ(&PowerJumpVariants(clips, boat), &clips.aniJumpBoatPower);
    EXPECT_EQ(&PowerJumpVariants(clips, board), &clips.aniJumpSkisPower);
    EXPECT_EQ(&PowerJumpVariants(clips, {.magnet = true}), &clips.aniJumpMagnetPower);
}

TEST(ClipChoice, AListDrawsOneOfItsVariants) {
    const ClipVariants stumbles = {"StumbleA", "StumbleB", "StumbleC"};
    // The choice keeps a pointer to the list, so the list must live at least as long as the choice
    // does.
    const ClipChoice choice{nullptr, &stumbles, K::stumble, 1};
    // Pick passes the number of variants to the function and uses the result as an index. With
    // three entries, count - 1 is 2, the last one, which makes the draw predictable.
    EXPECT_EQ(choice.Pick([](size_t count) { return count - 1; }), "StumbleC");
    const ClipVariants none;
    // An empty list gives an empty name, even with the game's own draw.
    EXPECT_EQ((ClipChoice{nullptr, &none, K::stumble, 1}).Pick(GameVariantDraw()), "");
}

}  // namespace
}  // namespace quorvane
