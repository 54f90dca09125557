#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>

#include "state/modules.h"
#include "state/modules_reflection.h"
#include "world/track_rules.h"

namespace quorvane::test {
namespace {

using track::CursorPlan;
using track::PieceSlot;

/// A draw that hands out the given numbers in turn.
track::RangeDraw Draws(std::deque<int> values) {
    return [values](int, int) mutable {
        const int v = values.front();
        values.pop_front();
        return v;
    };
}

std::vector<PieceSlot> FreeSlots(const std::vector<std::string>& codes) {
    std::vector<PieceSlot> slots;
    for (const auto& code : codes) slots.push_back({code, true});
    return slots;
}

TEST(TrackSpeed, BonusesAddToTheBaseSpeedUpToTheCeilingExceptWhileABonusRoadRushesIn) {
    const struct {
        float speedGame;
        bool forward;
        track::SpeedBonus bonus;
        float expected;
    } cases[] = {
        {1.0f, true, {true, 0}, 1.18f},       // a ridden board adds 18 %
        {1.5f, true, {false, 0.18f}, 1.58f},  // 1.77 is cut to the ceiling
        {1.0f, true, {false, 0.05f}, 1.05f},
        {10.5f, false, {true, 0.2f}, 10.5f},  // rushing in: no bonus, no ceiling
    };
    for (const auto& c : cases)
        EXPECT_NEAR(track::EffectiveSpeed(c.speedGame, c.forward, c.bonus, 1.58f), c.expected, 1e-5f) << c.speedGame;
}

TEST(TrackSpeed, TheCeilingRisesOnceAtEachOfThreeScoreMarks) {
    int marks = 0;
    float ceiling = 1.58f;
    EXPECT_FALSE(track::RaiseSpeedCeiling(99999, marks, ceiling));
    // A frame that carries the score past two marks raises the ceiling once; the next frame raises it again.
    EXPECT_TRUE(track::RaiseSpeedCeiling(260000, marks, ceiling));
    EXPECT_NEAR(ceiling, 1.738f, 1e-5f);
    EXPECT_TRUE(track::RaiseSpeedCeiling(260000, marks, ceiling));
    EXPECT_NEAR(ceiling, 1.9118f, 1e-5f);
    EXPECT_FALSE(track::RaiseSpeedCeiling(499999, marks, ceiling));
    EXPECT_TRUE(track::RaiseSpeedCeiling(500000, marks, ceiling));
    EXPECT_NEAR(ceiling, 2.00739f, 1e-5f);
    EXPECT_FALSE(track::RaiseSpeedCeiling(9e6f, marks, ceiling));
    EXPECT_EQ(marks, 3);
}

TEST(TrackSpeed, TheBaseSpeedRisesOnlyInPlayAndStopsForGoodAboveTheCeiling) {
    float speed = 1.0f;
    EXPECT_TRUE(track::SpeedRiseStep(StatusGame::menu, speed, 1.58f, 0.1f));
    EXPECT_FLOAT_EQ(speed, 1.0f);
    EXPECT_TRUE(track::SpeedRiseStep(StatusGame::play, speed, 1.58f, 0.1f));
    EXPECT_FLOAT_EQ(speed, 1.1f);

    speed = 1.6f;  // a booster may have lifted it past the ceiling
    EXPECT_FALSE(track::SpeedRiseStep(StatusGame::play, speed, 1.58f, 0.1f));
    EXPECT_FLOAT_EQ(speed, 1.58f);
}

TEST(TrackSpeed, ABonusRoadRampsFromStandstillToTenAndAHalfInFourteenTicks) {
    float speed = 0;
    int ticks = 1;
    while (track::BonusRampStep(speed)) ++ticks;
    EXPECT_EQ(ticks, 14);
    EXPECT_FLOAT_EQ(speed, 10.5f);
}

TEST(TrackPraise, PraiseComesStrictlyInTurnOneAFrame) {
    std::map<std::string, std::string> saved;
    for (const auto& name : ModulesFieldNames()) GetModulesField(name, saved[name]);

    EXPECT_EQ(track::NextRunPraise(299), track::Praise::none);
    EXPECT_EQ(track::NextRunPraise(800), track::Praise::good);  // past 300 and 700 in one frame
    EXPECT_EQ(track::NextRunPraise(800), track::Praise::awesome);
    EXPECT_EQ(track::NextRunPraise(800), track::Praise::none);
    EXPECT_EQ(track::NextRunPraise(9000), track::Praise::perfect);
    EXPECT_EQ(track::NextRunPraise(9000), track::Praise::excellent);
    EXPECT_EQ(track::NextRunPraise(9000), track::Praise::none);

    EXPECT_EQ(track::NextBonusRoadPraise(700), track::Praise::awesome);
    EXPECT_EQ(track::NextBonusRoadPraise(700), track::Praise::perfect);
    EXPECT_EQ(track::NextBonusRoadPraise(700), track::Praise::none);

    for (const auto& [name, text] : saved) SetModulesField(name, text);
}

TEST(TrackScoreText, RoundsHalvesToEvenAndPadsToEightDigits) {
    const struct {
        float score;
        const char* text;
    } cases[] = {{1234.6f, "00001235"}, {2.5f, "00000002"}, {3.5f, "00000004"}, {123456792.0f, "123456792"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(track::FormatScoreText(score), text) << score;
}

TEST(TrackChoice, AChanceOfPercentRanDrawsAStandIn) {
    const std::vector<std::string> alternatives = {"S", "T"};
    std::string noReplay;
    // Rolls 0 to 29 of a 30 % chance draw one of the stand-ins; 30 and above keep the cursor's piece.
    EXPECT_EQ(track::WantedAlternative(noReplay, alternatives, 30, Draws({29, 1})), "T");
    EXPECT_EQ(track::WantedAlternative(noReplay, alternatives, 30, Draws({30})), "");
    EXPECT_EQ(track::WantedAlternative(noReplay, {}, 100, Draws({0})), "");
}

TEST(TrackChoice, RememberedCodesReplayOneAPieceWhetherOrNotTheyAreStandIns) {
    std::string replay = "S;P;T;S";
    const track::RangeDraw noDraw = [](int, int) -> int { throw std::logic_error("replaying draws nothing"); };
    EXPECT_EQ(track::WantedAlternative(replay, {"S"}, 0, noDraw), "S");
    EXPECT_EQ(track::WantedAlternative(replay, {"S"}, 0, noDraw), "");  // "P" is the cursor's own code
    EXPECT_EQ(track::WantedAlternative(replay, {"S"}, 0, noDraw), "");  // "T" is no stand-in here
    EXPECT_EQ(track::WantedAlternative(replay, {"S"}, 0, noDraw), "S");
    EXPECT_EQ(replay, "");
    // Once they have run out, the choice is random again.
    EXPECT_EQ(track::WantedAlternative(replay, {"S"}, 100, Draws({0, 0})), "S");
}

TEST(TrackChoice, AStandInComesFromOutsideThePiecesTheCursorLaysNext) {
    //                                            0    1    2    3    4    5    6    7    8    9
    const std::vector<std::string> codes = {"P", "P", "S", "P", "P", "P", "P", "S", "P", "P"};
    auto slots = FreeSlots(codes);
    const CursorPlan atFive{5, 4, 10};

    EXPECT_EQ(track::ChoosePiece(slots, "S", atFive), 2);
    slots[2].free = false;  // laid: the one at 7 is reserved for the cursor, so the cursor's own piece serves
    EXPECT_EQ(track::ChoosePiece(slots, "S", atFive), 5);
    EXPECT_EQ(track::ChoosePiece(slots, "", atFive), 5);
    EXPECT_EQ(track::ChoosePiece(slots, "X", atFive), 5);
}

TEST(TrackChoice, AStandInTheCursorReachesAfterWrappingIsNeverBorrowed) {
    // Near the end of a looping scene the cursor reaches its first pieces again within one window: borrowing
    // one of them would lay it twice and leave a hole.
    const std::vector<std::string> codes = {"P", "S", "P", "S", "P", "P", "P", "P", "P", "P"};
    const auto slots = FreeSlots(codes);
    EXPECT_EQ(track::ChoosePiece(slots, "S", CursorPlan{8, 4, 10}), 3);
    EXPECT_EQ(track::ChoosePiece(slots, "S", CursorPlan{8, 4, 0}), 1);  // a scene that doesn't loop

    // The tutorial loops over the first window's pieces, so it reaches 1 again soon.
    EXPECT_EQ(track::ChoosePiece(slots, "S", CursorPlan{2, 4, 4}), 2);
}

TEST(TrackChoice, AnInstanceAlreadyLaidOrMissingIsNotLaidAgain) {
    auto slots = FreeSlots({"P", "P", "P"});
    slots[1].free = false;
    EXPECT_EQ(track::ChoosePiece(slots, "", CursorPlan{1, 4, 3}), -1);
    EXPECT_EQ(track::ChoosePiece(slots, "", CursorPlan{3, 4, 3}), -1);
    EXPECT_EQ(track::ChoosePiece({}, "", CursorPlan{0, 4, 0}), -1);
}

TEST(TrackChoice, ANewNormalSceneDiffersFromTheOneLeftUnlessItIsTheOnlyOne) {
    EXPECT_EQ(track::DrawNormalScene({2}, 2, track::GameRandom()), 2);
    EXPECT_EQ(track::DrawNormalScene({}, 4, track::GameRandom()), 4);
    for (int i = 0; i < 50; ++i) EXPECT_NE(track::DrawNormalScene({0, 1, 2}, 1, track::GameRandom()), 1);
}

track::ResumeInput Window(std::vector<track::LaidPiece> laid, int cursor = 6, int count = 10) {
    track::ResumeInput in;
    in.scene = 3;
    in.cursor = cursor;
    in.window = 4;
    in.laid = std::move(laid);
    in.sceneResumable.assign(static_cast<size_t>(count), true);
    in.heroHeight = 1.5f;
    return in;
}

TEST(TrackResume, TheResumePointIsTheOldestLaidPieceWithTheWindowsCodes) {
    const auto point = track::ComputeResumePoint(Window({{"P", true, -3, 10}, {"S", true, 7, 20}}));
    EXPECT_EQ(point.sceneIndex, 3);
    EXPECT_EQ(point.pieceIndex, 2);
    EXPECT_EQ(point.depth, -3);
    EXPECT_EQ(point.heroHeight, 1.5f);
    EXPECT_EQ(point.pieceCodes, "P;S");

    // The index wraps back to the end of the scene, or of the tutorial's loop.
    EXPECT_EQ(track::ComputeResumePoint(Window({}, 2)).pieceIndex, 8);
    auto tutorial = Window({}, 2);
    tutorial.tutorial = true;
    EXPECT_EQ(track::ComputeResumePoint(tutorial).pieceIndex, 2);
}

TEST(TrackResume, APieceTheMenuCantShowMovesThePointToAnEarlierOne) {
    // The oldest piece is not resumable: the nearest resumable piece before it, at z 0, with no codes.
    auto in = Window({{"S", false, -3, 10}, {"P", true, 7, 10}});
    in.sceneResumable[1] = false;
    auto point = track::ComputeResumePoint(in);
    EXPECT_EQ(point.pieceIndex, 0);
    EXPECT_EQ(point.depth, 0);
    EXPECT_EQ(point.heroHeight, 0);
    EXPECT_EQ(point.pieceCodes, "");

    in.sceneResumable[0] = false;
    EXPECT_EQ(track::ComputeResumePoint(in).pieceIndex, -1);

    // The hero is about to reach a second piece that can't be resumed on: the oldest one, from z 0.
    point = track::ComputeResumePoint(Window({{"P", true, -3, 10}, {"S", false, 20, 20}}));
    EXPECT_EQ(point.pieceIndex, 2);
    EXPECT_EQ(point.depth, 0);
    EXPECT_EQ(point.pieceCodes, "P;S");
    // Still far off, it doesn't matter.
    EXPECT_EQ(track::ComputeResumePoint(Window({{"P", true, -3, 10}, {"S", false, 30, 20}})).depth, -3);
}

TEST(TrackResume, BonusRoadsAndTemplesResumeAtTheStart) {
    auto in = Window({{"P", true, -3, 10}});
    in.normalScene = false;
    const auto point = track::ComputeResumePoint(in);
    EXPECT_EQ(point.sceneIndex, 0);
    EXPECT_EQ(point.pieceIndex, 0);
    EXPECT_EQ(point.depth, 0);
    EXPECT_EQ(point.heroHeight, 0);
}

TEST(TrackResume, ASavedPointFitsOnlyANormalSceneAndAPieceItHas) {
    const std::vector<int> sizes = {5, 3, 8};
    EXPECT_TRUE(track::ResumePointFits(0, 4, -12, {0, 2}, sizes));
    EXPECT_FALSE(track::ResumePointFits(0, 5, 0, {0, 2}, sizes));  // past the scene's end
    EXPECT_FALSE(track::ResumePointFits(1, 0, 0, {0, 2}, sizes));  // a bonus road or temple
    EXPECT_FALSE(track::ResumePointFits(3, 0, 0, {0, 3}, sizes));  // a scene the pool doesn't have
    EXPECT_FALSE(track::ResumePointFits(2, -1, 0, {0, 2}, sizes));
}

TEST(TrackCodes, JoinedCodesSplitBackIntoTheSameList) {
    EXPECT_EQ(track::JoinCodes({"A01", "B02", "A01"}), "A01;B02;A01");
    EXPECT_EQ(track::SplitCodes("A01;B02;A01"), (std::vector<std::string>{"A01", "B02", "A01"}));
    EXPECT_TRUE(track::SplitCodes("").empty());
}

}  // namespace
}  // namespace quorvane::test
