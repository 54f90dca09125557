// The hero's power-ups on the test rig: what each start changes, what a second pickup, a crash or a pause during
// it leaves, and that every end puts speed, scroll and the collision box back.
#include <vector>

#include "hero/equipment.h"
#include "hero_fixture.h"

namespace quorvane::test {
namespace {

class PowerUps : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        heroHooks.setPanelShowItem = [this](TypeItems code, const SpriteRef&) { panels.push_back(code); };
    }

    float ColliderWidth() { return hero->FindDescendant("Box")->LocalScale().x; }

    std::vector<TypeItems> panels;
};

TEST_F(PowerUps, ASecondTrampolineKeepsTheRunSpeedTheFirstSaved) {
    Modules::speedGame = 0.9f;
    Hero().RunPowerUp(TypeItems::trampoline, 0);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    Frames(5);
    Hero().RunPowerUp(TypeItems::trampoline, 0);
    EXPECT_FLOAT_EQ(Hero().oldSpeedRun, 0.9f);
    Hero().EndFlyingPowerUp(true);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
    EXPECT_EQ(Hero().oldSpeedRun, -1);
}

TEST_F(PowerUps, EquipmentWithoutAPlacementGivesNoBonus) {
    // Templates that carry no placement for this body attach nothing, so nothing is there to read a bonus from.
    engine::Node* jetpack = world.CreateNode("Jetpack");
    jetpack->Add<JetpackController>()->speedPercent = 0.2f;
    engine::Node* boat = world.CreateNode("Boat");
    boat->Add<BoatController>()->speedPercent = 0.1f;
    Hero().myBoat = boat;
    Hero().CallBoats();
    EXPECT_TRUE(Modules::useBoat);
    EXPECT_EQ(Modules::speedPercentSkis, 0);
    EXPECT_EQ(FindItemModel(*hero, slot::kSkis), nullptr);
}

TEST_F(PowerUps, EachFlightEndsWithSpeedScrollAndColliderBackAfterASecondPickupAPauseOrAnotherFlight) {
    const float width = ColliderWidth();
    const struct {
        TypeItems kind;
        bool* flag;
    } flights[] = {{TypeItems::jetpack, &Modules::useRocket},
                   {TypeItems::hoverbike, &Modules::useCable},
                   {TypeItems::jetball, &Modules::useJetBall},
                   {TypeItems::trampoline, &Modules::useJumper}};
    for (const auto& [kind, flag] : flights) {
        Modules::speedGame = 0.9f;
        Hero().RunPowerUp(kind, 0);
        EXPECT_TRUE(*flag) << int(kind);
        EXPECT_FLOAT_EQ(ColliderWidth(), width * 2) << int(kind);
        Hero().RunPowerUp(kind, 0);  // a second pickup while it flies
        EXPECT_TRUE(*flag) << int(kind);
        Modules::statusGame = StatusGame::pause;  // a pause changes nothing of the flight
        Frames(3);
        Modules::statusGame = StatusGame::play;
        EXPECT_TRUE(*flag) << int(kind);
        Hero().EndFlyingPowerUp(true);
        EXPECT_FALSE(HeroController::FlyingPowerUp()) << int(kind);
        EXPECT_EQ(Modules::speedAddMoreUse, 1) << int(kind);
        EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f) << int(kind);
        EXPECT_FLOAT_EQ(ColliderWidth(), width) << int(kind);
        Frames(60);
    }
    // One flight cuts another short: only the new one is on, and the trampoline keeps its own fixed speed.
    Hero().RunPowerUp(TypeItems::jetpack, 0);
    Hero().RunPowerUp(TypeItems::trampoline, 0);
    EXPECT_FALSE(Modules::useRocket);
    EXPECT_TRUE(Modules::useJumper);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_EQ(Modules::speedPercentJetpack, 0);
}

TEST_F(PowerUps, TimedPowerUpsReArmTheirPanelAndTheirEndsPutTheRunBack) {
    Modules::countScoreUse = Modules::xPointPlayer = 1;
    for (TypeItems kind : {TypeItems::sneaker, TypeItems::magnet, TypeItems::doubleCoin}) {
        Hero().RunPowerUp(kind, 0);
        Hero().RunPowerUp(kind, 0);
    }
    EXPECT_EQ(panels, (std::vector<TypeItems>{TypeItems::sneaker, TypeItems::sneaker, TypeItems::magnet,
                                              TypeItems::magnet, TypeItems::doubleCoin, TypeItems::doubleCoin}));
    EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runMagnet);
    Hero().RemovePowerItem();
    Hero().RemoveMagnetItem(true);
    Hero().RemoveDoubleCoinItem(true);
    EXPECT_FALSE(Modules::usePower || Modules::useMagnet || Modules::useDouble);
    EXPECT_EQ(Hero().typeAniRun, TypeAniRun::runNormal);

    // A crash during a blue arrow ends its speed at once.
    Hero().RunFunctionItem(TypeItems::blueArrow, 0, false);
    EXPECT_FLOAT_EQ(Modules::speedBuleArrow, 0.35f);
    Hero().ColliderWithBarrier(TypeFalling::front);
    EXPECT_EQ(Modules::speedBuleArrow, 0);
}

TEST_F(PowerUps, TheSecretBoxShareLeavesOnlyWhenSomethingIsLeft) {
    Modules::xPointPlayer = 30;
    Modules::xPointSecretBox = 29;
    Hero().RemoveXPointSecretBox();
    EXPECT_EQ(Modules::xPointPlayer, 1);
    EXPECT_EQ(Modules::xPointSecretBox, 0);
    Modules::xPointPlayer = Modules::xPointSecretBox = 30;
    Hero().RemoveXPointSecretBox();
    EXPECT_EQ(Modules::xPointPlayer, 30);
}

TEST_F(PowerUps, TheTutorialLendsABoardAtItsHoverboardStepOnly) {
    Modules::gameGuide = "YES";
    Modules::totalSkis = 0;
    Modules::stepGuide = 4;
    Hero().LendTutorialBoard();
    EXPECT_EQ(Modules::totalSkis, 0);
    Modules::stepGuide = 5;
    Hero().LendTutorialBoard();
    EXPECT_EQ(Modules::totalSkis, 1);
}

}  // namespace
}  // namespace quorvane::test
