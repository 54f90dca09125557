#pragma once
// A world driven frame by frame with (silent) sound and animation, over a clean global state, for the shared
// helpers and the start-up components.
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../state_fixture.h"
#include "app/game.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_clip.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace quorvane::test {

class SceneStateTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterComponentTypes();
        runtime = std::make_unique<engine::Runtime>(world, input);
        runtime->Add(std::make_unique<engine::AudioSystem>(world, engine::AudioDevice::Silent()));
        runtime->Add(std::make_unique<engine::AnimationSystem>(world));
    }

    void TearDown() override {
        runtime.reset();
        Modules::audioSource.clear();
        StateTest::TearDown();
    }

    /// Builds a template written in place, as a root.
    engine::Node* Load(std::string_view text) {
        auto t = engine::Template::FromText("tests/startup_" + std::to_string(++loaded), text);
        return engine::Instantiate(world, *t, nullptr);
    }

    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) runtime->Frame(false);
    }

    /// A mono clip of silence that lasts `seconds`.
    static engine::SoundRef Clip(std::string name, double seconds) {
        const auto frames = static_cast<size_t>(seconds * engine::SoundClip::kSampleRate);
        return engine::SoundClip::FromSamples(std::move(name), 1, std::vector<int16_t>(frames, 0));
    }

    engine::World world;
    engine::Input input;
    std::unique_ptr<engine::Runtime> runtime;
    int loaded = 0;
};

}  // namespace quorvane::test
