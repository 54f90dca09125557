#pragma once
// A world with the animation system, and small components that stand in for the game's: one that records the
// handlers clip events call, one that clips can fade.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_components.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/animatable.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace animtest {

/// Writes down every event handler called on its node, in order.
class EventProbe : public engine::Component {
public:
    std::vector<std::string> calls;

    static void Describe(engine::Fields<EventProbe>& fields) {
        fields.Handler("Mark", &EventProbe::Mark);
        fields.Handler("DeactiveBox", &EventProbe::DeactiveBox);
        fields.Handler("PlayAudioShow", &EventProbe::PlayAudioShow);
        fields.Handler("PlayState", &EventProbe::PlayState);
    }

    void Mark(const std::string& what) { calls.push_back(what); }
    void DeactiveBox() {
        calls.push_back("DeactiveBox");
        GetNode().SetActive(false);
    }
    void PlayAudioShow() { calls.push_back("PlayAudioShow"); }
    void PlayState(const std::string& state) {
        calls.push_back("play " + state);
        GetNode().Get<engine::Animator>()->Play(state);
    }

    std::string Joined() const {
        std::string out;
        for (auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

/// An image-like component with an animatable "alpha".
class Fader : public engine::Component, public engine::Animatable {
public:
    float alpha = 1;

    static void Describe(engine::Fields<Fader>& fields) { fields.Value("alpha", &Fader::alpha); }

    bool SetAnimated(std::string_view property, const float* values, int count) override {
        if (property != "alpha" || count != 1) return false;
        alpha = values[0];
        return true;
    }
    bool HasAnimated(std::string_view property) const override { return property == "alpha"; }
};

class AnimationTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            auto& registry = engine::Registry::Instance();
            engine::RegisterAnimationComponents(registry);
            registry.Register<EventProbe>("EventProbe");
            registry.Register<Fader>("Fader");
            return true;
        }();
        (void)registered;
    }

    /// Builds a template from text as a new root.
    engine::Node* Load(std::string_view text, const char* path = "tests/animated") {
        return engine::Instantiate(world, *engine::Template::FromText(path, text), nullptr);
    }

    /// One whole frame, stage by stage, as the frame loop runs it.
    void Frame() { engine::RunFrameStages(world, {&system}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    engine::World world;
    engine::AnimationSystem system{world};
};

}  // namespace animtest
