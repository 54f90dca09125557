/*
 * Gives tests a real engine world in which pieces load and move by stepped frames. SetUp stores
 * the global Modules fields as text, empties the hooks and registers the test pieces as templates,
 * and TearDown destroys the world and puts the fields back. In between, a test calls BuildPool,
 * which publishes its pool through Modules::poolTerrains, then MakeTrack, and lays pieces with
 * ResetTerrain. The static helpers read a track's window back as codes and depths or check that it
 * has no gaps.
 */
#pragma once
// A world with the test pieces, a pool and a track built from them, and the global state put back after each
// test. The test pieces are tests/world/pieces/*.json, loaded as "test/<name>".
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/modules_reflection.h"
#include "state/state_hooks.h"
#include "world/piece_pool.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"
#include "world/world_hooks.h"

namespace quorvane::test {

inline void StepFrame(engine::World& world) { engine::RunFrameStages(world, {}); }

inline void StepFrames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) StepFrame(world);
}

// A file that can't be opened gives an empty string, so a wrong path first shows where the text is
// parsed.
inline std::string ReadTestFile(const std::string& relative) {
    std::ifstream in(std::string(QUORVANE_TEST_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterComponentTypes();
        // Has to run before anything below changes a field, or TearDown would restore the changed
        // value.
        for (const auto& name : ModulesFieldNames()) GetModulesField(name, saved[name]);
        stateHooks = {};
        worldHooks = {};
        engine::Clock::Reset(7);
        // With "YES" the world still moves but no score is gathered, so tests start outside the
        // tutorial.
        Modules::gameGuide = "NO";
        for (const char* name : {"plain", "fork", "standin"}) {
            const std::string path = std::string("test/") + name;
            engine::Template::Override(
                path, engine::Template::FromText(path, ReadTestFile(std::string("world/pieces/") + name + ".json")));
        }
    }

    void TearDown() override {
        // Destroyed before the fields are restored, so whatever a component still writes to
        // Modules on its way out is overwritten.
        world.DestroyAll();
        for (const auto& [name, text] : saved) SetModulesField(name, text);
        Modules::listMissions.clear();
        Modules::listChallenge.clear();
        Modules::textRoadBonus.clear();
        // A hook may hold a reference to a track of the world just destroyed, so none may survive
        // into the next test.
        stateHooks = {};
        worldHooks = {};
    }

    /// A pool with one scene per list of codes, every piece built. "P", "F" and "S" are the test pieces.
    CreatePoolTerrains& BuildPool(const std::vector<std::vector<std::string>>& scenes,
                                  std::vector<std::string> templates = {"test/plain", "test/fork", "test/standin"}) {
        engine::Node* node = world.CreateNode("Pool");
        auto component = std::make_unique<CreatePoolTerrains>();
        component->listTypeTerrain = std::move(templates);
        // An empty list still becomes a scene, so scene numbers match the positions in the
        // argument.
        for (const auto& codes : scenes) component->listSceneTerrain.push_back({codes});
        auto* pool = static_cast<CreatePoolTerrains*>(node->AddComponent(std::move(component)));
        Modules::poolTerrains = node;
        pool->StartLoading();
        // Loading is spread over frames. The limit ends a load that never completes, and the
        // caller can still see that from IsComplete.
        for (int frame = 0; frame < 1000 && !pool->IsComplete(); ++frame) StepFrame(world);
        return *pool;
    }

    /// The track on a camera, over the pool: `normal` lists the normal scenes. Nothing is laid yet.
    TerrainController& MakeTrack(std::vector<int> normal, std::vector<int> bonus = {}, std::vector<int> temple = {},
                                 int window = 4) {
        engine::Node* camera = world.CreateNode("MainCamera");
        auto component = std::make_unique<TerrainController>();
        component->listIndexScenesNormal = std::move(normal);
        component->listIndexScenesBonus = std::move(bonus);
        component->listIndexScenesTemple = std::move(temple);
        // The fields are set before AddComponent, so the engine never sees a half-configured
        // track. The world owns it from then on, and the returned reference lasts until TearDown.
        component->maxShowTerrainFront = component->maxShowTerrainBack = window;
        // The frame counts in the tests rest on this step: 27 frames, for example, move the track
        // 20.25 units.
        component->numEditSpeed = 60;  // 0.75 units a frame at the starting speed
        return *static_cast<TerrainController*>(camera->AddComponent(std::move(component)));
    }

    static std::vector<std::string> WindowCodes(const TerrainController& track) {
        std::vector<std::string> codes;
        for (const auto& piece : track.listShowTerrain) codes.push_back(piece->Get<TerrainInformation>()->codeTerrain);
        return codes;
    }

    static std::vector<float> WindowDepths(const TerrainController& track) {
        std::vector<float> depths;
        for (const auto& piece : track.listShowTerrain) depths.push_back(piece->Position().z);
        return depths;
    }

    /// Every laid piece ends where the next begins.
    static void ExpectContiguous(const TerrainController& track) {
        // Starts at the second piece, so a window with one piece or none passes.
        for (size_t i = 1; i < track.listShowTerrain.size(); ++i) {
            const auto& a = *track.listShowTerrain[i - 1];
            const auto& b = *track.listShowTerrain[i];
            // On a bonus road that rushes in, runFront is -1 and the depths fall: (-10 - 0) * -1
            // gives the same gap of 10 as in a forward run.
            const float gap = (b.Position().z - a.Position().z) * static_cast<float>(track.runFront);
            const float halves =
                (a.Get<TerrainInformation>()->lengthTerrain + b.Get<TerrainInformation>()->lengthTerrain) / 2;
            EXPECT_NEAR(gap, halves, 1e-3f) << "between pieces " << i - 1 << " and " << i;
        }
    }

    engine::World world;
    std::map<std::string, std::string> saved;
};

}  // namespace quorvane::test
