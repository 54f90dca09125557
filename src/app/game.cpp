#include "app/game.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/net/net_system.h"
#include "engine/platform/platform_services.h"
#include "engine/scene/template.h"
#include "state/modules.h"
#include "state/platform_store.h"
#include "state/save_load_data.h"
#include "state/state_hooks.h"

namespace quorvane {

Game::Game(const GameOptions& opts, std::string firstScene) : options(opts) {
    RegisterComponentTypes();
    engine::Clock::Reset(options.seed
                             ? options.seed
                             : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                         options.now);
    Modules::SetServerAddress(options.server);

    engine::PlatformOptions platformOptions;
    platformOptions.dataFolder = options.dataDir;
    if (options.location)
        platformOptions.location = engine::GeoPoint{options.location->first, options.location->second};
    platformOptions.recordLinksAndQuit = options.headless;
    platform = std::make_unique<engine::PlatformServices>(platformOptions);
    platform->Publish(world);
    SaveLoadData::UseStore(std::make_shared<PlatformStore>(platform->Store()));
    stateHooks.deviceIdentifier = [this] { return platform->DeviceId().Value(); };

    runtime = std::make_unique<engine::Runtime>(world, input);
    runtime->Add(std::make_unique<engine::NetSystem>(world));
    runtime->AddBorrowed(platform->Adverts());
    runtime->Add(std::make_unique<engine::AnimationSystem>(world));
    // The driver plays in silence: it runs faster than real time and needs no sound card.
    runtime->Add(std::make_unique<engine::AudioSystem>(
        world, options.headless ? engine::AudioDevice::Silent() : engine::AudioDevice::Open()));
    engine::SoundClip::Preload(engine::SoundClip::AssetNames());
    world.LoadSceneNow(firstScene);
}

Game::~Game() {
    runtime.reset();
    SaveLoadData::UseStore(nullptr);
    stateHooks.deviceIdentifier = nullptr;
}

engine::FrameTiming Game::Frame(bool draw) { return runtime->Frame(draw); }

}  // namespace quorvane
