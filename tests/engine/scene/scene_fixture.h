#pragma once
// Small helpers for scene-layer tests: a world stepped frame by frame and a component that records its hooks.
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace scene_test {

/// Runs one frame of the world's stages, without systems.
inline void StepFrame(engine::World& world) { engine::RunFrameStages(world, {}); }

inline void StepFrames(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) StepFrame(world);
}

/// Appends "<name>:<hook>" to a shared journal for every hook.
class Recorder : public engine::Component {
public:
    std::string label = "r";
    engine::Ref<engine::Node> other;
    engine::Binding onPoke;
    int pokes = 0;
    static inline std::vector<std::string>* journal = nullptr;

    static void Describe(engine::Fields<Recorder>& f) {
        f.Value("label", &Recorder::label);
        f.Link("other", &Recorder::other);
        f.Value("onPoke", &Recorder::onPoke);
        f.Handler("Poke", &Recorder::Poke);
    }
    void Poke() { ++pokes; }

    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnFrameEnd() override { Note("frameEnd"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) {
        if (journal) journal->push_back(label + ":" + hook);
    }
};

inline void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    engine::Registry::Instance().Register<Recorder>("Recorder");
    done = true;
}

}  // namespace scene_test
