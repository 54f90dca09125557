/*
 * Gives page tests a loaded save, zero coins and a catalogue of three heroes, four skis, two
 * jetpacks and four boats. SetUp loads first and then fills the lists through AddHero and Add;
 * TearDown empties them again, because Modules keeps them beyond a single test.
 */
#pragma once
// A fresh save with a small catalogue of every kind, and the task book's counters cleared.
#include <string>
#include <vector>

#include "../meta/meta_fixture.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "pages/item_kinds.h"
#include "state/saved_keys.h"

namespace quorvane::test {

class PagesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        LoadOn("device");
        // Set after LoadOn, so that loaded values cannot overwrite the starting state and coins.
        Modules::statusGame = StatusGame::menu;
        Modules::totalCoin = 0;
        for (ItemKind kind : kItemKinds) {
            Slots(kind).catalogue->clear();
            Slots(kind).trying->clear();
        }
        for (const char* code : {"001", "002", "003"}) AddHero(code);
        for (const char* code : {"001", "002", "003", "004"}) Add<SkisController>(ItemKind::skis, code);
        for (const char* code : {"001", "002"}) Add<JetpackController>(ItemKind::jetpack, code);
        for (const char* code : {"001", "002", "003", "004"}) Add<BoatController>(ItemKind::boat, code);
    }

    void TearDown() override {
        for (ItemKind kind : kItemKinds) Slots(kind).catalogue->clear();
        MetaTest::TearDown();
    }

    void AddHero(const std::string& code) {
        engine::Node* node = world.CreateNode("Hero" + code);
        // Switched off before the controller is added, so the component never sits on an active
        // node; the rules need its id alone.
        node->SetActive(false);
        node->Add<HeroController>()->idHero = code;
        Modules::listHeroUse.push_back(node);
    }

    template <class C>
    void Add(ItemKind kind, const std::string& code) {
        engine::Node* node = world.CreateNode("Item" + code);
        node->SetActive(false);
        auto* data = node->Add<C>();
        // Each controller names its id field differently. The branches for the other types are
        // discarded at compile time, so they need not compile for C.
        if constexpr (std::is_same_v<C, SkisController>) data->idSkis = code;
        if constexpr (std::is_same_v<C, JetpackController>) data->idJetpack = code;
        if constexpr (std::is_same_v<C, BoatController>) data->idBoat = code;
        Slots(kind).catalogue->push_back(node);
    }

    /// What a restart would read back.
    static std::string Saved(const std::string& key) { return SaveLoadData::LoadData(key, true); }
};

}  // namespace quorvane::test
