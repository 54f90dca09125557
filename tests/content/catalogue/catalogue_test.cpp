// The catalogue: every hero, board, jetpack and boat is listed once with its own code in order, describes itself
// by a row that its description table has, sits on every hero's body, and costs enough that buying takes a few
// runs, except what a new player already owns.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "app/game.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "pages/item_kinds.h"
#include "state/modules.h"

namespace quorvane {
namespace {

/// The first game over's bonus and a few early runs: nothing for sale costs less, so that a first purchase
/// takes a few runs.
constexpr float kLeastPrice = 6000;

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponentTypes();
        root = engine::Instantiate(world, "scenes/main/cast/catalogue", nullptr);
        list = root->Get<ListCharacterUse>();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override { world.DestroyAll(); }

    const NodeList& Models(ItemKind kind) const {
        switch (kind) {
            case ItemKind::hero:
                return list->listHeroUse;
            case ItemKind::skis:
                return list->listSkisUse;
            case ItemKind::jetpack:
                return list->listJetpackUse;
            case ItemKind::boat:
                break;
        }
        return list->listBoatUse;
    }

    engine::World world;
    engine::Node* root = nullptr;
    ListCharacterUse* list = nullptr;
};

TEST_F(Catalogue, ListsEveryItemOnceInCodeOrderWithADescriptionRow) {
    const struct {
        ItemKind kind;
        size_t count;  ///< Rows of the kind's description table.
        const StringList* ownedAtStart;
    } kinds[] = {{ItemKind::hero, 7, &Modules::listHeroUnlock},
                 {ItemKind::skis, 20, &Modules::listSkisUnlock},
                 {ItemKind::jetpack, 8, &Modules::listJetpackUnlock},
                 {ItemKind::boat, 16, &Modules::listBoatUnlock}};
    for (const auto& k : kinds) {
        const NodeList& models = Models(k.kind);
        ASSERT_EQ(models.size(), k.count);
        for (size_t i = 0; i < models.size(); ++i) {
            const auto item = RecordOf(k.kind, models[i].Get());
            ASSERT_TRUE(item) << i;
            EXPECT_EQ(item->code, fmt::format("{:03}", i + 1));
            EXPECT_EQ(item->note, static_cast<int>(i)) << item->code;  // its own row of the description table
            if (Contains(*k.ownedAtStart, item->code))
                EXPECT_EQ(item->cost, 0) << item->code;
            else
                EXPECT_GE(item->cost, kLeastPrice) << item->code;
        }
    }
}

TEST_F(Catalogue, TheLongBoardsAreRiddenAsHoverBikes) {
    for (const auto& model : list->listSkisUse) {
        const auto item = RecordOf(ItemKind::skis, model.Get());
        EXPECT_EQ(item->isHoverbike, Contains(Modules::listIDSkisHover, item->code)) << item->code;
    }
}

TEST_F(Catalogue, EveryItemHasAPlaceOnEveryHero) {
    for (const auto& heroModel : list->listHeroUse) {
        const auto* hero = heroModel->GetInTree<HeroController>();
        ASSERT_NE(hero, nullptr);
        for (ItemKind kind : {ItemKind::skis, ItemKind::jetpack, ItemKind::boat})
            for (const auto& model : Models(kind)) {
                const auto* places = model->Get<ItemAddHero>();
                ASSERT_NE(places, nullptr) << model->name;
                int found = 0;
                for (const SetupItemBody& place : places->setupItem) {
                    if (place.codeBody != hero->codeBody) continue;
                    ++found;
                    EXPECT_NE(heroModel->FindDescendant(place.nameBoneAdd), nullptr)
                        << model->name << " on " << hero->idHero;
                }
                EXPECT_EQ(found, 1) << model->name << " on " << hero->idHero;
            }
    }
}

}  // namespace
}  // namespace quorvane
