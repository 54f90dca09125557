/*
 * Runs the pool and the track together, frame by frame, and checks what ends up laid: which
 * instances, in what order and at what depth. A streaming test builds scenes from short lists of
 * codes, makes a track over them and lays the first window with ResetTerrain. Play then advances
 * the world and checks the window after each frame, so a doubled piece or a gap fails at the frame
 * where it appears. The tests and the track also share the global Modules fields, which carry the
 * score, the status, the speed and the saved resume point.
 */
#include <algorithm>
#include <set>

#include "engine/ui/label.h"
#include "state/save_load_data.h"
#include "state/store_backend.h"
#include "world/track_rules.h"
#include "world_fixture.h"

namespace quorvane::test {
namespace {

using Codes = std::vector<std::string>;

// Play sets the status to play on each call, so a test that needs another status, or whose window
// is not contiguous for a while, has to step the world with StepFrame instead.
class TrackStreaming : public WorldTest {
protected:
    void Play(TerrainController& track, int frames) {
        Modules::statusGame = StatusGame::play;
        for (int i = 0; i < frames; ++i) {
            StepFrame(world);
            // Checked after each frame rather than once at the end, because a gap or a doubled
            // piece could be gone again a few frames later.
            CheckWindow(track);
        }
    }

    /// The window is whole: no instance twice, each piece where the one before it ends.
    void CheckWindow(const TerrainController& track) {
        std::set<const engine::Node*> seen;
        for (const auto& piece : track.listShowTerrain) {
            // A fatal failure leaves only CheckWindow, not the test. It keeps the lines below, and
            // ExpectContiguous, from dereferencing an empty reference.
            ASSERT_TRUE(piece);
            EXPECT_TRUE(seen.insert(piece.Get()).second) << "an instance is laid twice";
            EXPECT_TRUE(piece->ActiveSelf());
        }
        ExpectContiguous(track);
    }

    // Lists the scene's pieces in slot order, so that index i is the slot the cursor counts in.
    // Tests compare these pointers with the window to tell one "P" from another, which codes alone
    // can't do.
    std::vector<engine::Node*> Instances(CreatePoolTerrains& pool, int scene) {
        std::vector<engine::Node*> nodes;
        for (const auto& ref : pool.listUseTerrain[static_cast<size_t>(scene)].listTerrain) nodes.push_back(ref.Get());
        return nodes;
    }
};

TEST_F(TrackStreaming, TheFirstWindowStartsTheSceneCentredAtZero) {
    BuildPool({{"P", "F", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    Modules::listCodeTerrain = "F";  // a remembered code that is no stand-in where it comes is used up
    track.ResetTerrain();

    // The F at slot 1 stays, since this scene has no S that could be laid in its place.
    EXPECT_EQ(WindowCodes(track), (Codes{"P", "F", "P", "P"}));
    // Depths are the middles of the pieces. P is 10 long and F is 20, so F lies at 5 + 10 = 15,
    // the next P at 15 + 10 + 5 = 30 and the last at 40.
    EXPECT_EQ(WindowDepths(track), (std::vector<float>{0, 15, 30, 40}));
    // The cursor names the next slot to lay: slots 0 to 3 are in the window, so it stands at 4.
    EXPECT_EQ(track.runCodeTerrain, 4);
}

TEST_F(TrackStreaming, APieceIsRecycledOnceItsEndIsFifteenBehindAndTheSceneLoops) {
    auto& pool = BuildPool({{"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();
    const auto instances = Instances(pool, 0);

    // Each frame moves 0.75; the first piece (length 10, at 0) goes once its middle is 20 behind.
    Play(track, 26);
    // After 26 frames the piece is at -19.5 and its end at -14.5, just short of the limit. Frame
    // 27 takes it to -20.25, and it goes.
    EXPECT_EQ(track.listShowTerrain.front().Get(), instances[0]);
    Play(track, 1);
    EXPECT_EQ(track.listShowTerrain.front().Get(), instances[1]);
    EXPECT_FALSE(instances[0]->ActiveSelf());
    EXPECT_EQ(track.listShowTerrain.back().Get(), instances[4]);
    EXPECT_EQ(track.listShowTerrain.size(), 4u);

    // The next piece after the scene's last is its first again.
    Play(track, 14);
    // The second piece started at 10 and has to travel 30 units, which is 40 frames. By frame 41
    // it is gone, and the cursor, past slot 4, has wrapped to slot 0. That only works because the
    // instance recycled at frame 27 is free again.
    EXPECT_EQ(track.listShowTerrain.back().Get(), instances[0]);
    EXPECT_EQ(track.listShowTerrain.size(), 4u);
}

TEST_F(TrackStreaming, ScoreFollowsTheDistanceAndRaisesTheCeilingAtItsMarks) {
    BuildPool({{"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();

    Modules::xPointPlayer = 2;
    Play(track, 10);
    EXPECT_NEAR(Modules::scorePlayer, 10 * 0.75f * 2, 1e-3f);

    // One frame adds 0.75 * 2 = 1.5 points, which takes the score to 100001 and over the first
    // mark. The ceiling then rises from 1.58 to 1.738.
    Modules::scorePlayer = 99999.5f;
    Play(track, 1);
    EXPECT_EQ(track.indexMarkPoint, 1);
    EXPECT_NEAR(Modules::maxSpeedGame, 1.738f, 1e-5f);

    // In the tutorial the world moves, but no score is gathered.
    Modules::gameGuide = "YES";
    const float before = Modules::scorePlayer;
    // The newest piece is watched, as the front one could be recycled during the five frames and
    // its successor would then give a different z.
    const float z = track.listShowTerrain.back()->Position().z;
    Play(track, 5);
    EXPECT_EQ(Modules::scorePlayer, before);
    EXPECT_LT(track.listShowTerrain.back()->Position().z, z);
}

TEST_F(TrackStreaming, StandInsAreLaidButNoInstanceEverTwice) {
    // Every fork asks for a stand-in, and the stand-ins stand in the scene's own list, so the cursor meets the
    // borrowed ones again, also after wrapping.
    auto& pool = BuildPool({{"F", "S", "P", "P", "P", "S", "P", "P", "P", "P", "F", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();

    int borrowed = 0;
    const auto instances = Instances(pool, 0);
    for (int frame = 0; frame < 2000; ++frame) {
        const engine::Node* newest = track.listShowTerrain.back().Get();
        Play(track, 1);
        // Without this exit, one broken window would be reported again for the rest of the 2000
        // frames.
        if (HasFatalFailure() || ::testing::Test::HasFailure()) return;
        const engine::Node* laid = track.listShowTerrain.back().Get();
        // The same newest piece as before the frame means that nothing was laid in it.
        if (laid == newest) continue;
        const int index = static_cast<int>(std::find(instances.begin(), instances.end(), laid) - instances.begin());
        // The cursor stands one past the slot it has just served, so a laid instance with another
        // index came from elsewhere in the scene.
        if (index != track.runCodeTerrain - 1) ++borrowed;
    }
    EXPECT_GE(borrowed, 5);
}

TEST_F(TrackStreaming, TheNextRunStartsOnTheStretchWhereTheLastOneEnded) {
    // The resume point is saved to memory here. TearDown doesn't touch the store, so the test lets
    // go of it itself below.
    SaveLoadData::UseStore(std::make_shared<MemoryStore>());
    BuildPool({{"F", "P", "P", "P", "P", "S", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();
    // Run on until the stand-in laid for the fork is in the window, where the menu can show it.
    const auto standInShown = [&track] {
        // With ten slots, cursor 2 means that the window covers slots 8, 9, 0 and 1. The S in
        // third place was therefore borrowed from slot 5 for the fork at slot 0.
        return track.runCodeTerrain == 2 && WindowCodes(track) == Codes{"P", "P", "S", "P"};
    };
    for (int frame = 0; frame < 3000 && !standInShown(); ++frame) Play(track, 1);
    ASSERT_TRUE(standInShown());
    // A few more frames move the window away from where its newest piece was laid, so the resumed
    // depths can match only if the saved depth is used.
    Play(track, 3);
    const Codes codes = WindowCodes(track);
    const std::vector<float> depths = WindowDepths(track);

    stateHooks.getPointRunTerrain = [&track] { return std::optional<RunPoint>(track.GetPointRunTerrain()); };
    // Has to come before ResetTerrain: it takes the point from the running track through the hook,
    // and the reset then lays the window from that point.
    Modules::UpdateIndexRunTerrain();
    track.ResetTerrain();
    SaveLoadData::UseStore(nullptr);

    // The scene, slot 8 and the depth alone would leave the piece for the fork at slot 0 to a new
    // draw. The remembered codes are what bring the S back.
    EXPECT_EQ(WindowCodes(track), codes);
    const std::vector<float> resumed = WindowDepths(track);
    ASSERT_EQ(resumed.size(), depths.size());
    for (size_t i = 0; i < depths.size(); ++i) EXPECT_NEAR(resumed[i], depths[i], 1e-3f) << i;
}

TEST_F(TrackStreaming, ASavedPointThatTheContentLacksStartsTheTrackFromItsBeginning) {
    auto& pool = BuildPool({{"P", "P", "P", "P", "P"}, {"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({1}, {0});
    const struct {
        int scene, piece;
    } points[] = {{1, 99}, {0, 2}, {7, 0}};  // past the end, a bonus road, no such scene
    for (const auto& [scene, piece] : points) {
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = piece;
        // This depth and the codes below belong to the rejected point. If the depth were still
        // used, the front piece would not lie at z 0.
        Modules::pointRunTerrain = 123;
        Modules::listCodeTerrain = "S;S;S;S";
        track.ResetTerrain();
        EXPECT_EQ(track.indexScenesNow, 1);
        EXPECT_EQ(track.listShowTerrain.front().Get(), pool.listUseTerrain[1].listTerrain[0].Get());
        EXPECT_EQ(track.listShowTerrain.front()->Position().z, 0);
    }
}

TEST_F(TrackStreaming, ALoneNormalSceneIsTakenAgainWhenAnotherIsDrawn) {
    BuildPool({{"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();
    // Four of the five instances are laid at this point, so a new window of four from the same
    // scene can only be filled once the old pieces have been given back.
    Play(track, 40);
    track.SetNewScene(-1);
    EXPECT_EQ(track.indexScenesNow, 0);
    EXPECT_EQ(track.listShowTerrain.size(), 4u);
    EXPECT_EQ(track.listShowTerrain.front()->Position().z, 0);
}

TEST_F(TrackStreaming, ABonusRoadRushesInBackwardsAndTurnsAfterItsFirstPiece) {
    auto& pool = BuildPool({{"P", "P", "P", "P", "P"}, Codes(12, "P")});
    auto& track = MakeTrack({0}, {1});
    track.ResetTerrain();
    engine::Node* praiseParent = world.CreateNode("Praise");
    Modules::parentTextEffect = praiseParent;
    Modules::textRoadBonus = {world.CreateNode("RoadBonusText")};

    Modules::useBonus = true;
    track.SetBonusScene();
    const auto bonus = Instances(pool, 1);
    ASSERT_EQ(track.listShowTerrain.size(), 5u);
    // The road is laid from its far end: slot 11 lies at the hero and slots 10 to 7 follow towards
    // negative z. The window holds five pieces here, one more than the 4 given to MakeTrack.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(track.listShowTerrain[i].Get(), bonus[11 - i]) << i;
    EXPECT_EQ(WindowDepths(track), (std::vector<float>{0, -10, -20, -30, -40}));
    EXPECT_EQ(Modules::speedGame, 0);

    for (int frame = 0; frame < 3000 && track.runFront == -1; ++frame) Play(track, 1);
    // runFront flips from -1 to 1 once the road's first piece has been reached. The window then
    // lists slots 0 to 4 in running order, and the speed is 0.75 instead of the ramp's 10.5.
    ASSERT_EQ(track.runFront, 1);
    ASSERT_EQ(track.listShowTerrain.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(track.listShowTerrain[i].Get(), bonus[i]) << i;
    EXPECT_EQ(Modules::speedGame, 0.75f);
    EXPECT_TRUE(Modules::startBonusRoad);
    EXPECT_EQ(praiseParent->ChildCount(), 1u);
    EXPECT_FALSE(track.HasTimer("UpdateSpeedBack"));

    // Run forward through the road: after its last piece nothing more is laid, and the window empties.
    while (track.listShowTerrain.size() == 5u) Play(track, 1);
    EXPECT_EQ(track.listShowTerrain.back().Get(), bonus.back());
    // The last piece lies about 20 ahead and goes at 20 behind. That is some 40 units, or 54
    // frames at 0.75, so 300 frames leave ample room.
    Play(track, 300);
    EXPECT_TRUE(track.listShowTerrain.empty());
}

TEST_F(TrackStreaming, MissingContentLeavesGapsThatTheLoadReportsAndTheTrackSkips) {
    auto& pool = BuildPool({{}, {"P", "X", "P", "P", "P"}});
    const auto gaps = pool.FindGaps();
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_NE(gaps[0].find("scene 0"), std::string::npos);
    EXPECT_NE(gaps[1].find("'X'"), std::string::npos);
    ASSERT_EQ(pool.listUseTerrain.size(), 2u);
    // The slot for the unknown code is kept without a piece, so the slots after it keep their
    // indices.
    EXPECT_EQ(pool.listUseTerrain[1].listTerrain.size(), 5u);

    // A scene with no pieces lays nothing, and the track stands.
    auto& track = MakeTrack({0, 1});
    Modules::indexTypeTerrain = 0;
    track.ResetTerrain();
    EXPECT_TRUE(track.listShowTerrain.empty());
    Play(track, 5);
    EXPECT_EQ(track.GetPointRunTerrain().depth, 0);
    // Play would set the status back to play, so this frame is stepped by hand. The game-over
    // effect has to start even with an empty window.
    Modules::statusGame = StatusGame::over;
    StepFrame(world);
    EXPECT_TRUE(Modules::runGameOverEffect);

    // A slot without a piece is passed over, and the window stays whole.
    track.SetNewScene(1);
    // Slots 0, 2, 3 and 4 fill the window, which uses up the four pieces the scene has. To keep
    // four laid over the next 400 frames, a recycled piece has to be free again when the cursor
    // wraps round to it.
    EXPECT_EQ(WindowCodes(track), (Codes{"P", "P", "P", "P"}));
    Play(track, 400);
    EXPECT_EQ(track.listShowTerrain.size(), 4u);
}

TEST_F(TrackStreaming, APoolWithNothingToBuildIsCompleteAtOnce) {
    auto& empty = BuildPool({});
    EXPECT_TRUE(empty.IsComplete());
    // With no pieces to build, the share done counts as full instead of being a division by zero.
    EXPECT_EQ(empty.GetPercent(), 1.0f);

    auto& untemplated = BuildPool({{"P", "P"}}, {});
    EXPECT_TRUE(untemplated.IsComplete());
    // Without templates neither slot can be filled, and each of the two is reported as its own
    // gap.
    EXPECT_EQ(untemplated.FindGaps().size(), 2u);
}

TEST_F(TrackStreaming, APoolBuildsOneInstancePerCodeAndKeepsNoSpares) {
    auto& pool = BuildPool({{"P", "F", "P"}, {"S"}}, {"test/plain", "test/fork", "test/standin", "test/plain"});
    // Two P, one F and one S make four. Listing the plain template twice adds no instance.
    EXPECT_EQ(pool.totalObject, 4);
    ASSERT_EQ(pool.listUseTerrain.size(), 2u);
    const auto& first = pool.listUseTerrain[0].listTerrain;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_NE(first[0].Get(), first[2].Get());
    for (const auto& piece : first) EXPECT_FALSE(piece->ActiveSelf());
    EXPECT_EQ(first[1]->Get<TerrainInformation>()->codeTerrain, "F");
    EXPECT_EQ(pool.listUseTerrain[1].listTerrain[0]->Get<TerrainInformation>()->codeTerrain, "S");
    // Nothing is left over from the templates no scene asked for beyond its instances.
    EXPECT_EQ(pool.GetNode().ChildCount(), 4u);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

// Adds labelled nodes to the streaming tests, so that what the track writes to the score texts can
// be read back.
class TrackHud : public TrackStreaming {
protected:
    engine::Node* Labelled(const char* name, engine::Node* parent = nullptr) {
        engine::Node* node = world.CreateNode(name, parent);
        node->Add<engine::Label>();
        return node;
    }
    static std::string Text(const NodeRef& node) { return node->Get<engine::Label>()->text; }
};

TEST_F(TrackHud, TheScoreShowsWithEightDigitsAndRivalsArePassedFromTheLastOne) {
    BuildPool({{"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    track.ResetTerrain();
    Modules::textScorePlay = Labelled("Score");
    Modules::textHighScore = Labelled("Gap");
    engine::Node* panel = world.CreateNode("Rival");
    world.CreateNode("Avatar", panel);
    engine::Node* name = Labelled("TextHighScore", panel);
    Modules::panelHighScoreNow = panel;
    Modules::fbNameEnemy = {"zoe", "max"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    // Runs parallel to the names and is used up from the back: max with 10 is the first to beat,
    // then zoe with 40. totalScoreNow holds the score of the rival now being chased.
    Modules::fbHighScore = {40, 10};
    Modules::totalScoreNow = 10;
    Modules::countryEnemy = 1;

    Play(track, 4);  // 3 points
    EXPECT_EQ(Text(Modules::textScorePlay), "00000003");
    // The gap to the next rival: 10 - 3 = 7.
    EXPECT_EQ(Text(Modules::textHighScore), "7");

    while (Modules::scorePlayer < 10) Play(track, 1);
    // Passing 10 drops max from the list and makes zoe's 40 the new target. winRunning stays 0
    // until the last rival is passed as well.
    EXPECT_EQ(Modules::totalScoreNow, 40);
    EXPECT_EQ(name->Get<engine::Label>()->text, "ZOE");
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{40});
    EXPECT_EQ(Modules::winRunning, 0);

    while (Modules::scorePlayer < 40) Play(track, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_EQ(Modules::winRunning, 3);
}

}  // namespace
}  // namespace quorvane::test

namespace quorvane::test {
namespace {

TEST_F(TrackStreaming, ACrossroadsSlidesToTheHeroThenTurnsAQuarterWhileTheTrackStandsStill) {
    BuildPool({{"P", "P", "P", "P", "P"}});
    auto& track = MakeTrack({0});
    for (const bool left : {true, false}) {
        track.ResetTerrain();
        engine::Node& crossroads = *track.listShowTerrain[1];
        engine::Node* pivot = world.CreateNode("Pivot", &crossroads);
        Modules::terrainCrossroads = &crossroads;
        Modules::rotateCrossroads = pivot;
        // The distance still to slide: the second piece lies at 10, so the whole window ends up 10
        // nearer.
        Modules::detalTerrain = crossroads.Position().z;
        Modules::leftCrossroads = left;
        Modules::moveCrossroads = Modules::runCrossroads = true;
        const float score = Modules::scorePlayer;
        const std::vector<float> depths = WindowDepths(track);

        // While it slides, the crossroads leaves the rest of the window where it was.
        Modules::statusGame = StatusGame::play;
        // Stepped without Play, because CheckWindow would take the sliding crossroads for a gap.
        // The window is only contiguous again once the slide has ended.
        for (int frame = 0; frame < 120 && Modules::moveCrossroads; ++frame) StepFrame(world);
        ASSERT_FALSE(Modules::moveCrossroads);
        const std::vector<float> slid = WindowDepths(track);
        EXPECT_EQ(slid[1], 0);
        for (size_t i : {0u, 2u, 3u}) EXPECT_NEAR(slid[i], depths[i] - depths[1], 1e-4f) << i;

        ExpectContiguous(track);
        for (int frame = 0; frame < 120 && Modules::runCrossroads; ++frame) Play(track, 1);
        ASSERT_FALSE(Modules::runCrossroads);
        // A left turn ends at 90 degrees. A right turn is a quarter the other way, which reads as
        // 270.
        EXPECT_NEAR(pivot->LocalEuler().y, left ? 90 : 270, 1e-3f);
        EXPECT_EQ(WindowDepths(track), slid);
        EXPECT_EQ(Modules::scorePlayer, score);
    }
}

}  // namespace
}  // namespace quorvane::test
