/*
 * Exercises the rules shared by heroes, skis, jetpacks and boats: what the buy label says, and
 * what buying, equipping and trying change in Modules and in the save. The rule functions take an
 * ItemKind and a code and work on that kind's lists, which the fixture fills beforehand. The last
 * two cases go through components in a scene, where a price label flashes an error and a model
 * takes its colours from ownership.
 */
#include <gtest/gtest.h>

#include "../engine/scene/scene_fixture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "pages/item_kinds.h"
#include "pages/page_construct_hero.h"
#include "pages_fixture.h"

namespace quorvane::test {
namespace {

using ItemRules = PagesTest;

// Being equipped is decided before being owned, and being owned before the price. Trying needs a
// code that is in the trial list, not owned and not already on trial, so 001 is refused although
// it is still listed.
TEST_F(ItemRules, TheBuyLabelAndTheTryButtonFollowOwnershipAndTrial) {
    Modules::codeSkisUse = "003";
    Modules::listSkisUnlock = {"003", "001"};
    Modules::listSkisTrial = {"xxx", "001", "002", "004"};
    Modules::codeSkisTrying = "004";
    const struct {
        const char* code;
        BuyLabel label;
        bool tryable;
    } cases[] = {
        {"003", BuyLabel::selected, false},  // equipped
        {"001", BuyLabel::unlocked, false},  // owned, though still in the trial list
        {"002", BuyLabel::price, true},      // neither
        {"004", BuyLabel::price, false},     // on trial now
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BuyLabelFor(ItemKind::skis, c.code), c.label) << c.code;
        EXPECT_EQ(CanTry(ItemKind::skis, c.code), c.tryable) << c.code;
    }
}

// Each entry is 140 units wide and the list stops at count minus three: with 10 entries, choosing
// 7 or 9 gives -980 either way. Three entries or fewer stay at 0, as does an empty list.
TEST(ItemListOffset, ShowsTheChosenEntryAndNeverScrollsPastTheLastThree) {
    const struct {
        int count, chosen;
        float offset;
    } cases[] = {{0, 0, 0}, {3, 2, 0}, {4, 0, 0}, {4, 1, -140}, {10, 6, -840}, {10, 7, -980}, {10, 9, -980}};
    for (const auto& c : cases) EXPECT_EQ(ItemListOffset(c.count, c.chosen), c.offset) << c.count << " " << c.chosen;
}

// The bonus is a fraction shown as a percentage, 0.05 becoming 5. The line break belongs to the
// result, so an item without a bonus adds no blank line to its description.
TEST(SpeedText, FollowsTheDescriptionOnlyWithABonus) {
    EXPECT_EQ(SpeedText("Speed:", 0.05f), "\nSpeed: +5%");
    EXPECT_EQ(SpeedText("Speed:", 0.1f), "\nSpeed: +10%");
    EXPECT_EQ(SpeedText("Speed:", 0), "");
}

// The price equals the coins held, so the comparison has to accept equality. A purchase also
// equips the item, clears its trial and saves all four values at once.
TEST_F(ItemRules, BuyingWithExactlyThePriceLeavesNothingAndEndsTheTrialOfThatItem) {
    TaskData::pageTask = 5;  // only the current page's tasks move
    Modules::totalCoin = 2500;
    Modules::listSkisTrial = {"xxx", "002"};
    Modules::codeSkisTrying = "002";
    EXPECT_EQ(BuyOrSelect(ItemKind::skis, "002", 2500), BuyOutcome::bought);
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_TRUE(IsOwned(ItemKind::skis, "002"));
    EXPECT_EQ(Modules::listSkisTrial, StringList({"xxx"}));
    EXPECT_EQ(Modules::codeSkisTrying, "");
    // The over state is what makes the menu rebuild with the new item; a refused purchase leaves
    // the state at menu.
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(TaskData::countVar[53], 2500);  // a coin-spend task
    // What a restart reads back.
    EXPECT_EQ(Saved(savekey::kCoin), "0");
    EXPECT_EQ(Saved(savekey::kSkisHero), "002");
    // The bought code is appended after the two skis owned from the start, so the order of the
    // saved list is kept.
    EXPECT_EQ(Saved(savekey::kSkisUnlock), "003;018;002");
    EXPECT_EQ(Saved(savekey::kSkisTrial), "xxx");
}

TEST_F(ItemRules, TooFewCoinsChangeNothing) {
    TaskData::pageTask = 5;
    Modules::totalCoin = 2499;
    // A copy, taken before the call, so that the later comparison is not the list against itself.
    const StringList owned = Modules::listJetpackUnlock;
    EXPECT_EQ(BuyOrSelect(ItemKind::jetpack, "002", 2500), BuyOutcome::tooFewCoins);
    EXPECT_EQ(Modules::totalCoin, 2499);
    EXPECT_EQ(Modules::listJetpackUnlock, owned);
    EXPECT_EQ(Modules::codeJetpackUse, "001");
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_EQ(TaskData::countVar[53], 0);
}

// An owned code takes the selecting path: no coins leave and the spend counter stays at 0, yet the
// state still changes to over.
TEST_F(ItemRules, AnOwnedItemIsEquippedForNothingButStillRebuildsTheMenu) {
    TaskData::pageTask = 5;
    Modules::totalCoin = 100;
    Modules::listHeroUnlock = {"001", "003"};
    EXPECT_EQ(BuyOrSelect(ItemKind::hero, "003", 0), BuyOutcome::selected);
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_EQ(Modules::totalCoin, 100);
    EXPECT_EQ(TaskData::countVar[53], 0);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    // Equipping a hero also points the player's avatar at that hero's picture, built from the
    // avatar folder and the code.
    EXPECT_EQ(Modules::fbLinkAvatar, Modules::linkAvatarNull + "003.jpg");
}

TEST_F(ItemRules, EachBoatBoughtCountsTheBoatsOwnedBeforeIt) {
    TaskData::pageTask = 12;
    Modules::totalCoin = 30;
    for (const char* code : {"002", "003", "004"}) {
        // Read before the purchase, because buying adds the code to this list. If one boat were
        // owned at the start, the three purchases would add 1, 2 and 3 to the counter.
        const float before = static_cast<float>(Modules::listBoatUnlock.size());
        const float counted = TaskData::countVar[121];
        BuyOrSelect(ItemKind::boat, code, 10);
        EXPECT_EQ(TaskData::countVar[121] - counted, before) << code;
    }
}

// The return value is the code of the trial being replaced, or empty text when none was running.
TEST_F(ItemRules, TryingLendsTheItemWithoutSavingAndReplacesAnEarlierTrial) {
    EXPECT_EQ(TryItem(ItemKind::hero, "002"), "");
    EXPECT_EQ(TryItem(ItemKind::hero, "003"), "002");
    EXPECT_EQ(Modules::codeHeroTrying, "003");
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(Contains(Modules::listHeroTrial, "002"));  // an unused trial stays available
}

// A code is known when the kind's catalogue holds it, and the fixture's catalogue has jetpack 002
// but no 099. Empty text counts as unknown too. The replacement is saved, so the next start reads
// a valid code.
TEST_F(ItemRules, UnknownEquippedCodesFallBackToEachKindsDefault) {
    Modules::codeHeroUse = "099";
    Modules::codeSkisUse = "099";
    Modules::codeJetpackUse = "002";
    Modules::codeBoatUse = "";
    SettleEquippedCodes();
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "003");
    EXPECT_EQ(Modules::codeJetpackUse, "002");  // a known code stays
    EXPECT_EQ(Modules::codeBoatUse, "001");
    EXPECT_EQ(Saved(savekey::kSkisHero), "003");
}

TEST_F(ItemRules, ReopeningThePageDuringAnErrorFlashLeavesTheLabelInItsNormalColour) {
    engine::Node* pageNode = world.CreateNode("MainCamera");
    engine::Node* labelNode = world.CreateNode("Value");
    auto* label = labelNode->Add<engine::Label>();
    label->color = engine::Color(1);
    Modules::listHeroUse.clear();  // no preview: the label alone is watched
    auto* page = pageNode->Add<PageConstructHero>();
    page->textValueSkis = labelNode;
    scene_test::StepFrame(world);
    page->CallStart();

    page->ShowMessageError(ItemKind::skis, "NOT ENOUGH");
    EXPECT_EQ(label->color, page->colorError);
    page->CallStart();  // back within the second the error shows
    // Reopening has to restore the colour and clear the flag itself; a page that took the current
    // colour as normal here would keep the error colour for good.
    EXPECT_EQ(label->color, engine::Color(1));
    EXPECT_FALSE(page->showErrorSkis);
    // Ninety frames outlast the flash, so the second error starts from rest and has to end in the
    // same normal colour.
    for (int i = 0; i < 90; ++i) scene_test::StepFrame(world);
    page->ShowMessageError(ItemKind::skis, "NOT ENOUGH");
    for (int i = 0; i < 90; ++i) scene_test::StepFrame(world);
    EXPECT_EQ(label->color, engine::Color(1));
    EXPECT_FALSE(page->showErrorSkis);
}

TEST_F(ItemRules, AModelTakesItsColoursOnlyOnceItsBoardIsOwned) {
    // A node whose renderer tint stands in for a whole material, which makes the result a plain
    // colour comparison.
    auto makeLook = [this](const char* name, engine::Color tint) {
        engine::Node* node = world.CreateNode(name);
        node->Add<engine::MeshRenderer>()->tint = tint;
        return node;
    };
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1), teal(0.1f, 0.7f, 0.65f, 1);
    for (const bool owned : {false, true}) {
        Modules::listSkisUnlock = owned ? StringList{"003", "009"} : StringList{"003"};
        // Built anew for each pass, so the owned case cannot inherit a tint from the one before.
        engine::Node* model = makeLook("Model", grey);
        auto* check = model->Add<CheckMatUnlock>();
        check->codeValue = "009";
        check->typeShop = TypeShop::skis;
        check->listMatGay = {model};
        check->listMatColor = {makeLook("Teal", teal)};
        check->CheckNow();
        EXPECT_EQ(model->Get<engine::MeshRenderer>()->tint, owned ? teal : grey) << owned;
    }
}

}  // namespace
}  // namespace quorvane::test
