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
class Display;
class PlatformServices;
class Renderer;
class UiSystem;
}  // namespace engine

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
    /// Draws the present state without advancing it, saving the picture as a PNG first when `screenshot` is
    /// given. False when the picture could not be saved.
    bool DrawNow(const std::string& screenshot = {});

    engine::World& World() { return world; }
    engine::Input& Input() { return input; }
    engine::Runtime& Runtime() { return *runtime; }
    engine::PlatformServices& Platform() { return *platform; }
    engine::Display& Display() { return *display; }
    engine::Renderer& Renderer() { return *renderer; }
    engine::UiSystem& Ui() { return *ui; }
    const GameOptions& Options() const { return options; }

private:
    GameOptions options;
    std::unique_ptr<engine::Display> display;            ///< Outlives everything that holds GL objects.
    std::unique_ptr<engine::PlatformServices> platform;  ///< Outlives the world's last frame.
    engine::World world;
    engine::Input input;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Renderer* renderer = nullptr;  ///< Owned by the runtime.
    engine::UiSystem* ui = nullptr;        ///< Owned by the runtime.
    void DrawFrame(const std::string& screenshot, bool& saved);
};

/// Registers every component type that templates may name (engine and game).
void RegisterComponentTypes();

}  // namespace quorvane
