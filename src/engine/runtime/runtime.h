#pragma once
/// Runs frames: the world's stages and the systems, in the fixed frame order of the scene layer, and measures
/// how long the logic and the drawing took. Owns its systems; the world and input belong to the caller and
/// must outlive the runtime.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/system.h"
#include "engine/scene/world.h"

namespace engine {

struct FrameTiming {
    double logicMs = 0;  ///< Input to deferred destruction: everything but drawing.
    double drawMs = 0;   ///< 0 on frames that were not drawn.
    bool drawn = false;
};

/// One frame's stages of the world and of `systems`, in the frame order, without drawing. The runtime's frame is
/// this plus timing, the clock and input; tests and tools that own their systems call it directly.
void RunFrameStages(World& world, std::initializer_list<System*> systems);
void RunFrameStages(World& world, const std::vector<System*>& systems);

class Runtime {
public:
    Runtime(World& world, Input& input) : world(world), input(input) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Adds a system; systems run in the order they were added at each stage.
    template <class S>
    S* Add(std::unique_ptr<S> system) {
        S* raw = system.get();
        owned.push_back(std::move(system));
        systems.push_back(raw);
        return raw;
    }
    /// Adds a system that someone else owns; it must outlive the runtime.
    void AddBorrowed(System& system) { systems.push_back(&system); }

    /// Replaces the drawing stage (each system's Draw in order) by the caller's, which frames the systems'
    /// drawing with the display's own steps.
    void SetDrawer(std::function<void()> drawer) { this->drawer = std::move(drawer); }

    /// One frame of 1/60 s of game time. With `draw` the systems draw after the frame.
    FrameTiming Frame(bool draw);

    World& GetWorld() const { return world; }
    Input& GetInput() const { return input; }

private:
    World& world;
    Input& input;
    std::vector<System*> systems;
    std::function<void()> drawer;
    std::vector<std::unique_ptr<System>> owned;
};

}  // namespace engine
