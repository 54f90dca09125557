#pragma once
/// The whole game: the world, its systems and the first scene. Built once by `main` (a window, real-time
/// frames) or by the driver (no window, frames as fast as it can). Owns everything it builds; the scene goes
/// before the systems, and the systems before the display.
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace engine {
class PlatformServices;
}

namespace quorvane {

class Game {
public:
    /// Builds the systems and loads the first scene. Throws engine::LoadError for a broken asset and
    /// engine::DisplayError when no window or OpenGL ES 3 context can be had.
    explicit Game(const GameOptions& options, std::string firstScene = "Boot");
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One frame of 1/60 s; draws and presents when `draw`.
    engine::FrameTiming Frame(bool draw);

    engine::World& World() { return world; }
    engine::Input& Input() { return input; }
    engine::Runtime& Runtime() { return *runtime; }
    engine::PlatformServices& Platform() { return *platform; }
    const GameOptions& Options() const { return options; }

private:
    GameOptions options;
    std::unique_ptr<engine::PlatformServices> platform;  ///< Outlives the world's last frame.
    engine::World world;
    engine::Input input;
    std::unique_ptr<engine::Runtime> runtime;
};

/// Registers every component type that templates may name (engine and game).
void RegisterComponentTypes();

}  // namespace quorvane
