/*
 * Runs one frame in a fixed order and times its logic and its drawing separately. Frame advances
 * the clock, runs the world's stages interleaved with the systems' hooks, ends the input's frame
 * and then draws if asked. The stages share one World, and each works on what the ones before it
 * left there, so their order is part of the behaviour.
 */
#include "engine/runtime/runtime.h"

#include <chrono>

#include "engine/core/clock.h"

namespace engine {

namespace {
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

void RunFrameStages(World& world, const std::vector<System*>& systems) {
    for (auto* s : systems) s->BeginFrame(world);
    // The world decides how many fixed steps this frame gets; with 0 the loop is skipped and no
    // system sees PhysicsStep.
    const int steps = world.BeginFrame();
    const float step = static_cast<float>(Time::kPhysicsStep);
    for (int i = 0; i < steps; ++i) {
        world.BeginPhysicsStep();
        world.RunPhysicsStep();
        for (auto* s : systems) s->PhysicsStep(world, step);
        world.EndPhysicsStep();
    }
    world.RunStarts();
    world.RunFrame();
    world.RunTimersAndRoutines();
    const float dt = world.GetTime().deltaTime;
    for (auto* s : systems) s->Animate(world, dt, static_cast<float>(Time::kFrame));
    world.RunFrameEnd();
    for (auto* s : systems) s->LateFrame(world);
    world.FinishFrame();
}

void RunFrameStages(World& world, std::initializer_list<System*> systems) {
    RunFrameStages(world, std::vector<System*>(systems));
}

Runtime::~Runtime() {
    // Components unregister from their systems as they go, so the scene goes before the systems.
    world.DestroyAll();
    // The raw pointers are dropped before the objects they point to are destroyed.
    systems.clear();
    while (!owned.empty()) owned.pop_back();  // the last added goes first
}

FrameTiming Runtime::Frame(bool draw) {
    FrameTiming timing;
    const auto start = std::chrono::steady_clock::now();
    Clock::Advance(Time::kFrame);

    RunFrameStages(world, systems);
    // Input ends its frame only after the stages have run, and its cost counts as logic time.
    input.EndFrame();
    timing.logicMs = MillisecondsSince(start);

    if (draw) {
        const auto drawStart = std::chrono::steady_clock::now();
        if (drawer)
            drawer();
        else
            for (auto& s : systems) s->Draw(world);
        timing.drawMs = MillisecondsSince(drawStart);
        timing.drawn = true;
    }
    return timing;
}

}  // namespace engine
