// The equipment catalogue: templates found by code, and models placed on each character body.
#include <gtest/gtest.h>

#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "hero/hero_components.h"

namespace quorvane {
namespace {

// Checks how equipment models are attached to a character, found again and removed, and how a
// board template is picked by code. SetUp gives every test its own world, with this inactive board
// template and a hero whose bones run Hero, Spine, Feet. AttachItemModel takes the body code,
// which selects an entry of setupItem and so the bone and local transform; FindItemModel and
// RemoveItemModel then work by slot.
constexpr const char* kBoardTemplate = R"({
  "node": {
    "name": "Board", "active": false,
    "components": [
      {"type": "SkisController", "idSkis": "007", "isHoverbike": true, "speedPercent": 0.05},
      {"type": "ItemAddHero", "setupItem": [
        {"codeBody": "N01", "nameBoneAdd": "Feet", "localPoint": [0, 0.1, 0], "localAngle": [0, 90, 0],
         "localScale": [2, 2, 2]},
        {"codeBody": "N02", "nameBoneAdd": "NoSuchBone"}
      ]}
    ]
  }
})";

class EquipmentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A static local is initialised once per process, so repeating the suite in the same
        // process does not register the components again.
        static const bool registered = [] {
            RegisterHeroComponents(engine::Registry::Instance());
            return true;
        }();
        (void)registered;
    }

    void SetUp() override {
        board = engine::Instantiate(world, *engine::Template::FromText("tests/board", kBoardTemplate), nullptr);
        hero = world.CreateNode("Hero");
        // Feet sits two levels below the hero, so a search of his direct children alone would not
        // find it.
        feet = world.CreateNode("Feet", world.CreateNode("Spine", hero));
    }

    engine::World world;
    engine::Node* board = nullptr;
    engine::Node* hero = nullptr;
    engine::Node* feet = nullptr;
};

TEST_F(EquipmentTest, AModelSitsWhereItsPlacementForTheBodySays) {
    engine::Node* attached = AttachItemModel(*hero, "N01", *board, slot::kSkis);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->Parent(), feet);
    EXPECT_EQ(attached->name, "Skis");
    EXPECT_TRUE(attached->Active());
    EXPECT_FLOAT_EQ(attached->LocalPosition().y, 0.1f);
    EXPECT_NEAR(attached->LocalEuler().y, 90, 1e-3f);
    EXPECT_FLOAT_EQ(attached->LocalScale().x, 2);
    EXPECT_TRUE(attached->Get<SkisController>()->isHoverbike);
    EXPECT_EQ(FindItemModel(*hero, slot::kSkis), attached);

    RemoveItemModel(*hero, slot::kSkis);  // gone for the finder at once, though destroyed at the frame's end
    EXPECT_EQ(FindItemModel(*hero, slot::kSkis), nullptr);
}

TEST_F(EquipmentTest, AMissingBoneMeansTheCharacterAndAMissingBodyMeansNothing) {
    engine::Node* attached = AttachItemModel(*hero, "N02", *board, slot::kSkis);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->Parent(), hero);
    // N09 has no entry in setupItem, unlike N02, whose entry names a bone the hero lacks. No model
    // is made, so the slot stays empty.
    EXPECT_EQ(AttachItemModel(*hero, "N09", *board, slot::kRocket), nullptr);
    EXPECT_EQ(FindItemModel(*hero, slot::kRocket), nullptr);
}

TEST_F(EquipmentTest, TemplatesAreFoundByTheTrialCodeElseTheEquippedOne) {
    // The null entry comes first to show that the search steps over a gap and still reaches the
    // board.
    const NodeList boards = {nullptr, board};
    EXPECT_EQ(FindSkisTemplate(boards, LookupCode("007", "003")), board);
    EXPECT_EQ(FindSkisTemplate(boards, LookupCode("", "003")), nullptr);  // the reader falls back to the first
    EXPECT_EQ(LookupCode("", "003"), "003");
}

}  // namespace
}  // namespace quorvane
