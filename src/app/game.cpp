/*
 * Assembles the game in a fixed order: component types, clock, stored data and hooks, then the
 * display, the systems that run and draw, and last the first scene. The runtime owns the systems
 * added to it, while Game keeps plain pointers to the renderer and the UI for drawing. A picture
 * is made in DrawFrame, reached through the runtime's drawer or straight from DrawNow. The
 * destructor takes down by hand the parts whose order matters.
 */
#include "app/game.h"

#include "app/state_wiring.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/net/net_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_services.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_system.h"
#include "meta/meta_wiring.h"
#include "online/get_country_player.h"
#include "online/online_components.h"
#include "state/modules.h"
#include "state/platform_store.h"
#include "state/save_load_data.h"
#include "state/state_hooks.h"
#include "texts/text_tables.h"

namespace quorvane {

Game::Game(const GameOptions& opts, std::string firstScene) : options(opts) {
    RegisterComponentTypes();
    // A seed of 0 means none was given, so the steady clock's tick count takes its place and runs
    // differ; another seed is used as it is.
    engine::Clock::Reset(options.seed
                             ? options.seed
                             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                         options.now);
    Modules::SetServerAddress(options.server);
    SetGeocoderAddress(options.geocoder);

    engine::PlatformOptions platformOptions;
    platformOptions.dataFolder = options.dataDir;
    if (options.location)
        platformOptions.location = engine::GeoPoint{options.location->first, options.location->second};
    platformOptions.recordLinksAndQuit = options.headless;
    platform = std::make_unique<engine::PlatformServices>(platformOptions);
    platform->Publish(world);
    SaveLoadData::UseStore(std::make_shared<PlatformStore>(platform->Store()));
    WireStateHooks(world);
    RegisterMetaHooks();
    WireOnlineHooks();
    LoadTextTables(Modules::coinBonusInvite);

    engine::DisplayOptions displayOptions;
    displayOptions.size = {options.windowWidth, options.windowHeight};
    // Waiting for a screen's refresh would only hold back the driver's frames.
    displayOptions.vsync = !options.headless;
    displayOptions.iconFile = engine::AssetRoot() + "/ui/icon.svg";
    display = std::make_unique<engine::Display>(displayOptions);
    world.SetService<engine::Display>(display.get());  // the boot page lowers the 3D picture's resolution

    runtime = std::make_unique<engine::Runtime>(world, input);
    world.SetService<engine::Input>(&input);  // pages read keys and the play area's pointer
    runtime->Add(std::make_unique<engine::PhysicsWorld>(world));
    runtime->Add(std::make_unique<engine::NetSystem>(world));
    renderer = runtime->Add(std::make_unique<engine::Renderer>(world));
    ui = runtime->Add(std::make_unique<engine::UiSystem>(world, input));
    ui->SetModelPainter(renderer);  // the pages' 3D thumbnails and previews
    const auto window = display->WindowSize();
    // Frame sets this size too, but the first scene loads before the first frame.
    ui->SetScreen(window.x, window.y);
    // The lambda keeps `this`, so a Game must stay where it was built; its deleted copy operations
    // see to that. `saved` is dropped, as no screenshot is asked for.
    runtime->SetDrawer([this] {
        bool saved = false;
        DrawFrame({}, saved);
    });
    runtime->AddBorrowed(platform->Adverts());
    runtime->Add(std::make_unique<engine::AnimationSystem>(world));
    // The driver plays in silence: it runs faster than real time and needs no sound card.
    runtime->Add(std::make_unique<engine::AudioSystem>(
        world, options.headless ? engine::AudioDevice::Silent() : engine::AudioDevice::Open()));
    engine::SoundClip::Preload(engine::SoundClip::AssetNames());
    // Comes last so that components the scene activates, such as animators, find their systems
    // among the world's services.
    world.LoadSceneNow(firstScene);
}

Game::~Game() {
    // The renderer goes with the runtime, while the display and its GL context still exist.
    runtime.reset();
    // Withdrawn before the display is destroyed, so that a lookup can't return a dangling pointer.
    world.SetService<engine::Display>(nullptr);
    display.reset();
    SaveLoadData::UseStore(nullptr);
    // The hooks hold a reference to the world, a member that is destroyed only after this body has
    // run.
    UnwireStateHooks();
}

engine::FrameTiming Game::Frame(bool draw) {
    const auto window = display->WindowSize();
    // Read again each frame, so that a resized window reaches the UI before the frame runs.
    ui->SetScreen(window.x, window.y);
    return runtime->Frame(draw);
}

// The 3D scene is drawn at the display's scene size, which may differ from the window's, and the
// UI goes on top. The screenshot is taken after both and before Present. `saved` is written only
// when a file name is given.
void Game::DrawFrame(const std::string& screenshot, bool& saved) {
    display->BeginScene();
    renderer->SetTargetSize(display->SceneSize());
    renderer->Draw(world);
    display->EndScene();
    ui->Draw(world);
    if (!screenshot.empty()) saved = display->Screenshot(screenshot);
    display->Present();
}

bool Game::DrawNow(const std::string& screenshot) {
    // With no file name there is nothing to fail, so the result starts as true; otherwise
    // DrawFrame overwrites it.
    bool saved = screenshot.empty();
    DrawFrame(screenshot, saved);
    return saved;
}

}  // namespace quorvane
