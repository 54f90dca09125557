#pragma once
// A world without systems for the run flow's tests: frames stepped by hand, the adverts recorded, the global
// state and the hooks put back after each test, and a small scene of pages and boxes built from template text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../engine/scene/scene_fixture.h"
#include "app/game.h"
#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/modules_reflection.h"
#include "state/state_hooks.h"
#include "ui/ui_hooks.h"

namespace quorvane::test {

/// Stands for a page of another part of the game: counts the calls of its `CallStart`.
class RecordingPage : public engine::Component {
public:
    int starts = 0;
    static void Describe(engine::Fields<RecordingPage>& fields) {
        fields.Handler("CallStart", &RecordingPage::CallStart);
    }
    void CallStart() { ++starts; }
};

/// Registers `RecordingPage` under its own name, once per test program.
inline void RegisterRecordingPage() {
    static const bool registered = [] {
        engine::Registry::Instance().Register<RecordingPage>("RecordingPage");
        return true;
    }();
    (void)registered;
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponentTypes();
        for (const auto& name : ModulesFieldNames()) GetModulesField(name, saved[name]);
        stateHooks = {};
        uiHooks = {};
        world.SetService<engine::Adverts>(&adverts);
        world.SetService<engine::Input>(&input);
    }

    void TearDown() override {
        world.DestroyAll();
        for (const auto& [name, text] : saved) SetModulesField(name, text);
        stateHooks = {};
        uiHooks = {};
    }

    void Frame() {
        scene_test::StepFrame(world);
        input.EndFrame();
    }

    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Frame();
    }

    /// Builds a template given as text and shows it.
    engine::Node* Load(const std::string& text) {
        const auto t = engine::Template::FromText("tests/ui_scene", text);
        engine::Node* root = engine::Instantiate(world, *t, nullptr);
        Frame();
        return root;
    }

    engine::World world;
    engine::Input input;
    engine::RecordingAdverts adverts;
    std::map<std::string, std::string> saved;
};

}  // namespace quorvane::test
