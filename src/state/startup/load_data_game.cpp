/*
 * Prepares the game in a single pass when the loading scene wakes: sleep setting and time scale,
 * launch count, saved game, then the resource object that has to outlive the scene.
 */
#include "state/startup/load_data_game.h"

#include <algorithm>

#include "engine/platform/app_services.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_keys.h"

namespace quorvane {
namespace {

/// The prefixes of the two free-reward cooldowns' date stamps.
constexpr const char* kFreeSkisStamp = "GetSkis";
constexpr const char* kFreeKeyStamp = "GetKey";

}  // namespace

void CountLaunch() {
    Modules::totalUseGame = SaveLoadData::LoadPlainInt(savekey::kTotalUseGame, 0);
    // Zero is also the default for a missing key. The stamps are made before the new count is
    // saved, so a launch cut short in between counts as the first again.
    if (Modules::totalUseGame == 0) {
        Modules::SaveNewDateTime(kFreeSkisStamp);
        Modules::SaveNewDateTime(kFreeKeyStamp);
    }
    // 999 becomes 1000 and 1000 stays there, so the count never returns to the zero that means a
    // first launch.
    Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMostLaunches);
    SaveLoadData::SavePlainInt(savekey::kTotalUseGame, Modules::totalUseGame);
}

void LoadDataGame::OnCreate() {
    engine::World& world = GetWorld();
    if (auto* app = world.Service<engine::AppServices>()) app->SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    world.SetTimeScale(1);
    Modules::iconAvatarNull = iconAvatarNull;
    CountLaunch();
    Modules::LoadDataSave();
    Modules::listResources = listResources;
    if (listResources) {
        engine::Node* root = listResources.Get();
        while (root->Parent()) root = root->Parent();
        world.KeepAcrossLoads(root);
    }
}

}  // namespace quorvane
