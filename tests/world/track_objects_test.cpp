/*
 * Checks what is laid on the track: obstacles, pickups, bonus road slabs, whole pieces and the
 * temple chest. Most tests set the game state in `Modules`, place an object at a distance z and
 * start it with `CallStart` or `Restart`, which decide from that state whether it shows. Frames
 * are then stepped to watch what happens later, such as reveals, hiding behind the hero, falls and
 * payments. The hero's place is the origin: positive z lies ahead, negative z behind. Tasks and
 * prizes leave through `worldHooks`, where the tests record them.
 */
#include "engine/render/particle_system.h"
#include "world/barrier_controller.h"
#include "world/bonus_road_down.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"
#include "world/open_chest_temple.h"
#include "world_fixture.h"

namespace quorvane::test {
namespace {

/// The state of the game when an object is started.
struct Moment {
    // The defaults describe plain play, so a case names only what differs from it.
    StatusGame status = StatusGame::play;
    bool rocket = false;
    bool trampoline = false;
    bool tutorial = false;
    bool bagStretch = false;

    // Writes all five fields, the unset ones too, so that no case inherits a flag from the one
    // before it.
    void Apply() const {
        Modules::statusGame = status;
        Modules::useRocket = rocket;
        Modules::useJumper = trampoline;
        Modules::gameGuide = tutorial ? "YES" : "NO";
        Modules::useTakeBag = bagStretch;
    }
};

class TrackObjects : public WorldTest {
protected:
    template <class T>
    T& Make(const char* name, float z, engine::Node* parent = nullptr) {
        engine::Node* node = world.CreateNode(name, parent);
        // Places the node on the middle line at ground height, so z alone is its distance from the
        // hero.
        node->SetPosition(engine::Vec3(0, 0, z));
        return *node->Add<T>();
    }

    /// An item whose only wish is to show: an alternate or companion.
    engine::Node& Alternate() {
        auto& item = Make<ItemInformation>("Alternate", 200);
        item.typeItem = TypeItems::waterRamp;
        // Starts hidden, so finding it active later proves that the barrier switched it on.
        item.GetNode().SetActive(false);
        return item.GetNode();
    }
};

TEST_F(TrackObjects, AnObstacleShowsByTheGameStateItsDistanceAndItsChance) {
    // The pairs close in on the limits: under a rocket length 3 is hidden and 3.5 shown, and in
    // the menu a near end at 60 is hidden and at 80 shown, unless the obstacle moves. Only a
    // failed chance brings the alternate out; an obstacle hidden by the game state leaves it
    // hidden as well.
    const struct {
        const char* what;
        Moment moment;
        float nearEnd, length, speedMove;
        int percentShow;
        bool shown, alternateShown;
    } cases[] = {
        {"in play", {}, 30, 2, 0, 100, true, false},
        {"never by chance", {}, 30, 2, 0, 0, false, true},
        {"a short one under a rocket", {.rocket = true}, 30, 3, 0, 100, false, false},
        {"a long one under a rocket", {.rocket = true}, 30, 3.5f, 0, 100, true, false},
        {"near, in the menu", {.status = StatusGame::menu}, 60, 2, 0, 100, false, false},
        {"far, in the menu", {.status = StatusGame::menu}, 80, 2, 0, 100, true, false},
        {"far but oncoming", {.status = StatusGame::menu}, 80, 2, -0.2f, 100, false, false},
        {"in the tutorial", {.tutorial = true}, 30, 2, 0, 100, false, false},
        {"on a delivery's last stretch", {.bagStretch = true}, 30, 2, 0, 100, false, false},
        {"while paused", {.status = StatusGame::pause}, 300, 2, 0, 100, false, false},
    };
    for (const auto& c : cases) {
        c.moment.Apply();
        // The node sits in the middle of the obstacle, so half the length is added to the near
        // end: 30 with length 2 puts it at 31.
        auto& barrier = Make<BarrierController>("Barrier", c.nearEnd + c.length / 2);
        barrier.lengthBarrier = c.length;
        barrier.speedMove = c.speedMove;
        // The cases use only 0 and 100, which takes the luck out of the draw.
        barrier.percentShow = c.percentShow;
        barrier.objectOther = {&Alternate()};
        barrier.CallStart();
        EXPECT_EQ(barrier.GetNode().ActiveSelf(), c.shown) << c.what;
        EXPECT_EQ(barrier.startNow, c.shown) << c.what;
        EXPECT_EQ(barrier.objectOther[0]->ActiveSelf(), c.alternateShown) << c.what;
    }
}

TEST_F(TrackObjects, AnObstacleLeftBehindIsCountedByItsTagAndHidden) {
    std::vector<int> counted;
    // Stands in for the task counter and notes each task number in order. Every report must count
    // exactly one obstacle.
    worldHooks.handleTask = [&counted](int task, float amount, float, float) {
        EXPECT_EQ(amount, 1);
        counted.push_back(task);
    };
    // The last tag has no task, which shows that hiding doesn't depend on being counted.
    const struct {
        const char* tag;
        std::vector<int> tasks;
    } cases[] = {{"Barrier", {14, 63, 133, 149}}, {"GroundTrain", {115}}, {"MonoTrain", {115}}, {"Lamp", {}}};
    Modules::statusGame = StatusGame::play;
    for (const auto& [tag, tasks] : cases) {
        // Emptied for each tag, so the comparison sees only this obstacle's tasks.
        counted.clear();
        // With length 2 the far end lies 1 ahead of the node: at -9 it is 8 behind the hero and
        // the obstacle stays, at -11.5 it is 10.5 behind and the obstacle goes.
        auto& barrier = Make<BarrierController>("Barrier", -9);
        barrier.GetNode().tag = tag;
        barrier.lengthBarrier = 2;
        barrier.CallStart();
        StepFrame(world);
        EXPECT_TRUE(barrier.GetNode().ActiveSelf()) << "its far end is only 8 behind";
        barrier.GetNode().SetPosition(engine::Vec3(0, 0, -11.5f));
        StepFrame(world);
        EXPECT_FALSE(barrier.GetNode().ActiveSelf()) << tag;
        EXPECT_EQ(counted, tasks) << tag;
    }
}

TEST_F(TrackObjects, APickupShowsByTheGameStateTheFlightAndItsKind) {
    Modules::dataChallengeUse = "1;ABC;1;2,3";
    Modules::listTextRequire = {"A", "B", "C"};
    Modules::listTextColect = {"A"};
    // In the menu a coin is hidden at 65 and shown at 75, while a sound trigger shows even at 20.
    // A rocket hides coins on the ground but a trampoline jump doesn't, and on a delivery's last
    // stretch the magnet gives way to the delivery point.
    const struct {
        const char* what;
        Moment moment;
        TypeItems kind;
        bool airborne;
        float z;
        bool shown;
    } cases[] = {
        {"a coin near, in the menu", {.status = StatusGame::menu}, TypeItems::coin, false, 65, false},
        {"a coin far, in the menu", {.status = StatusGame::menu}, TypeItems::coin, false, 75, true},
        {"a sound trigger near, in the menu", {.status = StatusGame::menu}, TypeItems::playAudio, false, 20, true},
        {"a sound trigger in the tutorial", {.tutorial = true}, TypeItems::playAudio, false, 20, true},
        {"a key in the tutorial", {.tutorial = true}, TypeItems::key, false, 20, false},
        {"a ground coin under a jetpack", {.rocket = true}, TypeItems::coin, false, 20, false},
        {"an airborne coin under a jetpack", {.rocket = true}, TypeItems::coin, true, 20, true},
        {"a ground coin on a trampoline jump", {.trampoline = true}, TypeItems::coin, false, 20, true},
        {"a magnet on a delivery's last stretch", {.bagStretch = true}, TypeItems::magnet, false, 20, false},
        {"the delivery point", {.bagStretch = true}, TypeItems::endBag, false, 20, true},
        {"a mission item with no mission", {}, TypeItems::missions, false, 20, false},
        {"a challenge letter with no record", {}, TypeItems::challenge, false, 20, false},
    };
    for (const auto& c : cases) {
        c.moment.Apply();
        auto& item = Make<ItemInformation>("Item", c.z);
        item.typeItem = c.kind;
        item.heightItem = c.airborne;
        item.CallStart();
        EXPECT_EQ(item.GetNode().ActiveSelf(), c.shown) << c.what;
        // `startNow` has to agree with visibility, so a hidden pickup is also one that hasn't
        // started.
        EXPECT_EQ(item.startNow, c.shown) << c.what;
    }
}

TEST_F(TrackObjects, MissionAndChallengeItemsShowTheModelTheirDayAsksFor) {
    // The models hang under an inactive node, so none of them shows until a pickup takes one to
    // itself.
    engine::Node* models = world.CreateNode("Models");
    models->SetActive(false);
    Modules::listMissions = {{"", world.CreateNode("Bell", models)}};
    Modules::listChallenge = {{"A", world.CreateNode("LetterA", models)}, {"B", world.CreateNode("LetterB", models)}};
    Modules::dataMissionsUse = "1;2;0;5;1;100";
    Modules::dataChallengeUse = "1;ABC;1;2,3";
    Modules::listTextRequire = {"A", "B", "C"};
    Modules::listTextColect = {"A"};
    Modules::statusGame = StatusGame::play;

    auto& letter = Make<ItemInformation>("Letter", 20);
    letter.typeItem = TypeItems::challenge;
    letter.CallStart();
    ASSERT_TRUE(letter.GetNode().ActiveSelf());
    // A is already collected, so the next letter of A, B, C is B, at index 1 counted from zero.
    EXPECT_EQ(letter.valueText, "B");
    EXPECT_EQ(letter.indexText, 1);
    ASSERT_TRUE(letter.meshShow);
    EXPECT_EQ(letter.meshShow->name, "LetterB");
    // The model has to hang under the pickup itself; left under the inactive holder it couldn't be
    // seen.
    EXPECT_EQ(letter.meshShow->Parent(), &letter.GetNode());
    EXPECT_TRUE(letter.meshShow->ActiveSelf());

    // The word complete: nothing left to show.
    Modules::listTextColect = {"A", "B", "C"};
    letter.CallStart();
    EXPECT_FALSE(letter.GetNode().ActiveSelf());

    auto& mission = Make<ItemInformation>("Mission", 20);
    mission.typeItem = TypeItems::missions;
    mission.CallStart();
    ASSERT_TRUE(mission.meshShow);
    EXPECT_EQ(mission.meshShow->name, "Bell");

    // A mission whose item the list doesn't have hides the pickup.
    for (int index : {1, -1}) {
        // The list has one entry, so 1 is just past its end and -1 just before its start.
        Modules::indexItemMissions = index;
        // The start before this may have hidden the pickup. Showing it again makes sure that the
        // check sees the effect of this start.
        mission.GetNode().SetActive(true);
        mission.CallStart();
        EXPECT_FALSE(mission.GetNode().ActiveSelf()) << index;
    }
}

TEST_F(TrackObjects, ACoinsPartsAppearOnlyOnceItIsNearAndAheadOfTheHero) {
    // The reveal plays a sparkle of the pickup-effect pools under the coin.
    auto& pools = *world.CreateNode("Pools")->Add<HighItemsController>();
    engine::Node* sparkle = world.CreateNode("Sparkle", &pools.GetNode());
    sparkle->Add<engine::ParticleSystem>();
    sparkle->SetActive(false);
    // The pool holds a single resting sparkle, so the one that is played is known and can be
    // checked by its parent.
    pools.listParCoins = {sparkle};
    Modules::statusGame = StatusGame::play;
    Modules::reducedEffect = 1;

    auto& coin = Make<ItemInformation>("Coin", 120);
    engine::Node* face = world.CreateNode("Face", &coin.GetNode());
    coin.CallStart();
    // At 120 the coin has started but its parts are held back; `checkShowItems` stays true for as
    // long as the reveal is pending.
    EXPECT_TRUE(coin.checkShowItems);
    EXPECT_FALSE(face->ActiveSelf());

    StepFrame(world);
    EXPECT_FALSE(face->ActiveSelf());
    // Moved from 120 to 50, the coin comes within reveal distance. The next frame shows the face,
    // clears the flag and moves the sparkle under the coin.
    coin.GetNode().SetPosition(engine::Vec3(0, 0, 50));
    StepFrame(world);
    EXPECT_TRUE(face->ActiveSelf());
    EXPECT_FALSE(coin.checkShowItems);
    EXPECT_EQ(sparkle->Parent(), &coin.GetNode());

    // Behind the hero it is never revealed, and it goes once it is 10 behind.
    auto& passed = Make<ItemInformation>("Passed", -2);
    engine::Node* passedFace = world.CreateNode("Face", &passed.GetNode());
    passed.CallStart();
    StepFrame(world);
    EXPECT_FALSE(passedFace->ActiveSelf());
    // Exactly 10 behind is already enough to hide the pickup.
    passed.GetNode().SetPosition(engine::Vec3(0, 0, -10));
    StepFrame(world);
    EXPECT_FALSE(passed.GetNode().ActiveSelf());
}

TEST_F(TrackObjects, ABonusRoadSlabDipsRisesAndFallsAwayOnceTheHeroLandsOnIt) {
    auto& slab = Make<BonusRoadDown>("Slab", 0);
    // The slab moves the node set here. Pointing it at its own node lets the test read the motion
    // from the slab's position.
    slab.parentTran = &slab.GetNode();
    engine::Node* hero = world.CreateNode("Hero");
    // The hero is known by this layer, which the crate below is never given.
    hero->SetLayer(world.LayerIndex("WQJ-Hero"));
    // Lets the slab start before the first contact reaches it.
    StepFrame(world);

    slab.HandleContact(*world.CreateNode("Crate"));  // only the hero sets it off
    EXPECT_FALSE(slab.statusRun);
    slab.HandleContact(*hero);
    // A second contact while the slab is already running must leave it running.
    slab.HandleContact(*hero);
    EXPECT_TRUE(slab.statusRun);

    float lowest = 0;
    int frames = 0;
    // The loop ends when the slab reports its trap state, after the dip and the rise. The cap of
    // 200 frames, about 3.3 s, stops a slab that never gets there, and the upper time limit below
    // then fails the test.
    while (!slab.GetStatusTrap() && frames < 200) {
        StepFrame(world);
        lowest = std::min(lowest, slab.GetNode().Position().y);
        ++frames;
    }
    const float seconds = static_cast<float>(frames) / 60;
    EXPECT_GE(seconds, 0.7f);
    EXPECT_LE(seconds, 1.15f);
    EXPECT_NEAR(lowest, -3.2f, 0.3f);                   // the dip
    EXPECT_NEAR(slab.GetNode().Position().y, 0, 0.3f);  // and back up before the fall
    // 150 frames are 2.5 s, time enough for the whole fall. At its end the trap state is cleared
    // again.
    StepFrames(world, 150);
    EXPECT_NEAR(slab.GetNode().Position().y, -140, 2.5f);
    EXPECT_FALSE(slab.GetStatusTrap());
}

TEST_F(TrackObjects, AnUnsetParentBarrierIsTheColliderItselfBeforeItHasStarted) {
    engine::Node* collider = world.CreateNode("Collider");
    // Made inactive before the component is added, so the component hasn't started and its
    // `parentBarrier` is still unset when the getter is asked.
    collider->SetActive(false);
    auto* info = collider->Add<BarrierInformation>();
    EXPECT_EQ(&info->ParentBarrier(), collider);

    engine::Node* train = world.CreateNode("Train");
    engine::Node* wagon = world.CreateNode("Wagon", train);
    auto* linked = wagon->Add<BarrierInformation>();
    // A link set by hand comes before the fallback: the wagon answers with the train, not with
    // itself.
    linked->parentBarrier = train;
    EXPECT_EQ(&linked->ParentBarrier(), train);

    collider->SetActive(true);
    // Activation alone fills the field with the collider's own node; no frame is stepped in
    // between.
    EXPECT_EQ(info->parentBarrier.Get(), collider);
}

TEST_F(TrackObjects, ALaidPieceResetsItsContentsAtOnceOrTwoObjectsAFrame) {
    auto& pool = BuildPool({{"S"}});
    engine::Node& piece = *pool.listUseTerrain[0].listTerrain[0];
    auto& info = *piece.Get<TerrainInformation>();
    // The order matters below: index 0 is the barrier and index 1 the first coin.
    ASSERT_EQ(info.listDisplays.size(), 4u);  // the barrier and a row of three coins
    ASSERT_EQ(info.listInsteads.size(), 1u);
    Modules::statusGame = StatusGame::play;

    // Laid at once: the coin the hero moved is back, the barrier shows, and its alternate stays hidden.
    piece.SetActive(true);
    engine::Node& coin = *info.listDisplays[1];
    // Moves and hides the coin the way a pickup leaves it, so the restart has both a position and
    // a visibility to put back.
    coin.SetLocalPosition(engine::Vec3(3, 3, 3));
    coin.SetActive(false);
    // With false the whole reset is done within the call, so the results are checked without
    // stepping a frame.
    info.Restart(false);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(coin.LocalPosition(), engine::Vec3(0, 1, -5));
    EXPECT_TRUE(info.listDisplays[0]->ActiveSelf());
    EXPECT_FALSE(info.listInsteads[0]->ActiveSelf());

    // Laid in play: one instead and a phase switch, then two displays a frame, then the end.
    coin.SetActive(false);
    info.Restart(true);
    // Frame 1 handles the only instead, frame 2 displays 0 and 1, the coin among them, and frame 3
    // displays 2 and 3. Frame 4 finds nothing left and clears `startReset`.
    const struct {
        bool coinShown;
        bool resetting;
    } frames[] = {{false, true}, {true, true}, {true, true}, {true, false}};
    for (const auto& [coinShown, resetting] : frames) {
        StepFrame(world);
        EXPECT_EQ(coin.ActiveSelf(), coinShown);
        EXPECT_EQ(info.startReset, resetting);
    }
}

TEST_F(TrackObjects, APiecesDecorationFollowsTheEffectsLevel) {
    auto& pool = BuildPool({{"P"}});
    auto& info = *pool.listUseTerrain[0].listTerrain[0]->Get<TerrainInformation>();
    info.objectTwoSide = world.CreateNode("Houses");
    info.objectWater = world.CreateNode("Water");
    info.objectRotate = world.CreateNode("Turntable");
    // Each level takes away more: at 1 the water goes, at 2 the houses go as well.
    const struct {
        int level;
        bool houses, water;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    for (const auto& [level, houses, water] : cases) {
        Modules::reducedEffect = level;
        // Turned away anew for each level, so an angle of 0 afterwards shows that this restart
        // turned it back.
        info.objectRotate->SetLocalEuler(engine::Vec3(0, 90, 0));
        info.Restart(false);
        EXPECT_EQ(info.objectTwoSide->ActiveSelf(), houses) << level;
        EXPECT_EQ(info.objectWater->ActiveSelf(), water) << level;
        EXPECT_NEAR(info.objectRotate->LocalEuler().y, 0, 1e-4f);
    }
}

TEST_F(TrackObjects, TheTempleChestPaysOneOfItsTwoPrizesTwoSecondsAfterOpening) {
    // Registers a template from text under a name, so the chest can load its prize model without
    // an asset file.
    engine::Template::Override("test/prize",
                               engine::Template::FromText("test/prize", R"({"node": {"name": "Prize"}})"));
    struct Payment {
        BonusIndex kind;
        int amount;
    };
    std::vector<Payment> paid;
    worldHooks.bonusMissionsChallenge = [&paid](BonusIndex kind, const std::string& title, int amount, bool card) {
        EXPECT_TRUE(title.empty());
        EXPECT_FALSE(card);
        paid.push_back({kind, amount});
    };
    auto& chest = Make<OpenChestTemple>("Chest", 20);
    // The position in this list is the prize: index 0 pays hoverboards and index 1 score boosters.
    // Both can share a model because only the payment is checked.
    chest.listItemBonus = {"test/prize", "test/prize"};
    chest.containModelBonus = world.CreateNode("Inside", &chest.GetNode());
    auto* item = chest.GetNode().Add<ItemInformation>();
    item->typeItem = TypeItems::chestTemple;
    Modules::statusGame = StatusGame::play;

    // Prize and amount vary from one opening to the next, so twenty rounds try the ranges many
    // times. The same chest is used throughout, which also proves that it can be opened again.
    for (int opening = 0; opening < 20; ++opening) {
        item->CallStart();
        // Starting the pickup also resets the chest on the same node: the prize model of the round
        // before must be gone before it opens again.
        EXPECT_FALSE(chest.modelBonus);
        chest.StartOpen();
        ASSERT_TRUE(chest.modelBonus);
        // 118 frames are 1.97 s, just short of the payment; 3 more make 2.02 s, just past it. The
        // two counts show that each opening pays once and not early.
        StepFrames(world, 118);
        EXPECT_EQ(paid.size(), static_cast<size_t>(opening));
        StepFrames(world, 3);
        // Has to stop the test on failure, because `back` on an empty list is undefined.
        ASSERT_EQ(paid.size(), static_cast<size_t>(opening + 1));
        const Payment& p = paid.back();
        // `indexBonus` tells which prize was drawn, and the payment must match it in kind as well
        // as in range: 8 to 18 hoverboards or 3 to 6 score boosters, ends included.
        if (chest.indexBonus == 0) {
            EXPECT_EQ(p.kind, BonusIndex::hoverboards);
            EXPECT_TRUE(p.amount >= 8 && p.amount <= 18) << p.amount;
        } else {
            EXPECT_EQ(p.kind, BonusIndex::scoreBoosters);
            EXPECT_TRUE(p.amount >= 3 && p.amount <= 6) << p.amount;
        }
    }
}

}  // namespace
}  // namespace quorvane::test
