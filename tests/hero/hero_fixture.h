#pragma once
// A run in miniature: a world with physics and animation driven frame by frame as the game loop does, a floor,
// the tiny test rig of a hero (a body, a 1 x 2 x 1 collision box, clips whose lengths the tests choose), and
// obstacles and pickups as the track carries them. The global state starts clean and is put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../state/state_fixture.h"
#include "engine/animation/animation_components.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/vibration.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/enemy_controller.h"
#include "hero/hero_components.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"
#include "world/obstacle_parts.h"
#include "world/world_components.h"

namespace quorvane::test {

/// The test rig. Clip lengths are chosen by the tests: a state ends after its length squared over its speed.
inline constexpr const char* kHeroRig = R"({
  "node": {
    "name": "Hero",
    "components": [
      {"type": "Body"},
      {"type": "Animator", "controller": {
        "default": "Run",
        "states": {
          "Run": {"clip": {"length": 1, "loop": true, "tracks": []}},
          "Jump": {"clip": {"length": 0.5, "tracks": []}},
          "Fall": {"clip": {"length": 0.5, "tracks": []}},
          "Roll": {"clip": {"length": 0.77, "tracks": []}},
          "Left": {"clip": {"length": 0.4, "tracks": []}},
          "Right": {"clip": {"length": 0.4, "tracks": []}},
          "Stumble": {"clip": {"length": 0.6, "tracks": []}},
          "CallBoard": {"clip": {"length": 0.4, "tracks": []}},
          "RunBoard": {"clip": {"length": 1, "loop": true, "tracks": []}},
          "DieFront": {"clip": {"length": 1, "tracks": []}},
          "DieBack": {"clip": {"length": 1, "tracks": []}},
          "DieBackScene": {"clip": {"length": 1, "tracks": []}},
          "DieCatch": {"clip": {"length": 1, "tracks": []}}
        }}},
      {"type": "HeroController", "aniHero": ".", "myCollider": "Box", "pointCheckRay": "Box/Probe",
       "numSpeedAni": 1, "speedMoveLeftRight": 12.5, "speedJumpNormal": 12, "speedMoveBack": 12.5,
       "aniRunNormal": "Run", "aniJumpNormal": ["Jump"], "aniFallNormal": "Fall", "aniDownNormal": ["Roll"],
       "aniLeftNormal": "Left", "aniRightNormal": "Right", "aniStumble": ["Stumble"],
       "aniCallSkis": "CallBoard", "aniRunSkis": "RunBoard", "aniJumpSkis": ["Jump"], "aniFallSkis": "Fall",
       "aniDownSkis": ["Roll"], "aniLeftSkis": "Left", "aniRightSkis": "Right",
       "aniDieFront": "DieFront", "aniDieBack": "DieBack", "aniDieBackScene": "DieBackScene",
       "aniDieCatch": "DieCatch"}
    ],
    "children": [
      {"name": "Box", "position": [0, 1, 0], "scale": [1, 2, 1], "components": [{"type": "BoxCollider"}],
       "children": [{"name": "Probe"}]}
    ]
  }
})";

class HeroTest : public StateTest {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            auto& registry = engine::Registry::Instance();
            engine::RegisterAnimationComponents(registry);
            engine::RegisterPhysicsComponents(registry);
            RegisterWorldComponents(registry);
            RegisterHeroComponents(registry);
            return true;
        }();
        (void)registered;
    }

    void SetUp() override {
        StateTest::SetUp();
        engine::SetLogQuiet(true);
        heroHooks = {};
        world.SetService<engine::Vibration>(&vibration);
        heroHooks.startSaveMe = [this] { ++saveMeShown; };

        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 2;

        floor = AddBox("Floor", {0, -0.5f, 0}, {15, 1, 400});
        floor->SetLayer(world.LayerIndex("WQJ-Terrain"));
        hero = engine::Instantiate(world, *engine::Template::FromText("tests/hero", kHeroRig), nullptr);
        Modules::mainCharacter = hero;
        Frames(5);  // the hero starts and stands on the floor
        Hero().ReStart(0);
    }

    void TearDown() override {
        world.DestroyAll();
        Modules::mainCharacter = nullptr;
        heroHooks = {};
        engine::SetLogQuiet(false);
        StateTest::TearDown();
    }

    HeroController& Hero() { return *hero->Get<HeroController>(); }
    engine::Vec3 HeroAt() { return hero->Position(); }

    engine::Node* AddBox(const std::string& name, engine::Vec3 position, engine::Vec3 size, bool trigger = false) {
        engine::Node* node = world.CreateNode(name);
        node->SetLocalPosition(position);
        node->SetLocalScale(size);
        node->Add<engine::BoxCollider>()->isTrigger = trigger;
        return node;
    }

    /// A live obstacle of `size` standing on the floor `ahead` of the hero in a lane, on the obstacles' layer.
    engine::Node* AddObstacle(const std::string& name, int lane, float ahead, engine::Vec3 size,
                              TypeBarrier kind = TypeBarrier::normal, TypeFalling falling = TypeFalling::back) {
        engine::Node* node = AddBox(name, {5.0f * lane, size.y / 2, ahead}, size);
        node->SetLayer(world.LayerIndex("WQJ-Barrier"));
        auto* info = node->Add<BarrierInformation>();
        info->typeBarrier = kind;
        info->typeFalling = falling;
        auto* barrier = node->Add<BarrierController>();
        barrier->lengthBarrier = size.z;
        barrier->startNow = true;
        return node;
    }

    /// One frame in the game loop's order.
    void Frame() { engine::RunFrameStages(world, {&physics, &animation}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Runs frames until `done` holds, at most `limit`; returns the frames it took, or -1.
    template <class F>
    int FramesUntil(F&& done, int limit = 600) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            if (done()) return frame;
        }
        return -1;
    }

    /// Moves a node toward the hero along z by `perFrame` each frame for `frames` frames (the track scrolling).
    void Scroll(engine::Node* node, float perFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            node->Translate({0, 0, -perFrame});
            Frame();
        }
    }

    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AnimationSystem animation{world};
    engine::RecordingVibration vibration;
    engine::Node* floor = nullptr;
    engine::Node* hero = nullptr;
    int saveMeShown = 0;
};

}  // namespace quorvane::test
