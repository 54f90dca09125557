#pragma once
// The online boards against the stand-in server on loopback: a clean global state pointed at the server, and a
// world stepped frame by frame whose HTTP client is polled between frames, so routines see real replies.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../tools/server/server_fixture.h"
#include "engine/net/http_client.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/modules_reflection.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"
#include "state/state_hooks.h"
#include "state/store_backend.h"

namespace quorvane::test {

class OnlineTest : public server::testing::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        for (const auto& name : ModulesFieldNames()) GetModulesField(name, savedFields[name]);
        SaveLoadData::UseStore(std::make_shared<MemoryStore>());
        stateHooks = {};
        stateHooks.deviceIdentifier = [this] { return device; };
        world.SetService(&client);
    }
    void TearDown() override {
        world.DestroyAll();
        world.SetService<engine::HttpClient>(nullptr);
        for (const auto& [name, text] : savedFields) SetModulesField(name, text);
        Modules::SetServerAddress(kDefaultServerAddress);
        SaveLoadData::UseStore(nullptr);
        stateHooks = {};
        ServerTest::TearDown();
    }

    /// Starts the server and points the game's links at it.
    void StartServer() {
        Start();
        Modules::SetServerAddress("http://127.0.0.1:" + std::to_string(port));
    }

    /// Runs frames, letting replies arrive between them, until `done` holds; false if it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            StepFrame();
            client.Wait(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// Runs frames until no request is under way and `settle` more frames have passed.
    void RunUntilQuiet(int settle = 130) {
        int quiet = 0;
        RunUntil([&] {
            quiet = client.Active() == 0 ? quiet + 1 : 0;
            return quiet > settle;
        });
    }

    void StepFrame() { engine::RunFrameStages(world, {}); }

    template <class C>
    C& AddComponent(const char* name) {
        return *world.CreateNode(name)->Add<C>();
    }

    std::string device = "dev-me";
    engine::HttpClient client;
    engine::World world;

private:
    std::map<std::string, std::string> savedFields;
};

}  // namespace quorvane::test
