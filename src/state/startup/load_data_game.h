#pragma once
/// The loading scene's start-up: when the scene wakes, before anything in it starts, it counts the launch, starts
/// the free-reward clocks on the very first one, loads the saved game and publishes the resource object, which is
/// kept alive into the main scene (it carries the rivals' list).
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// The launch counter stops here.
inline constexpr int kMostLaunches = 1000;

/// Counts this launch in the plain key "SaveTotalUseGame" (at most 1000) and in `Modules::totalUseGame`. On the
/// first launch the free-hoverboard and free-key cooldowns start now.
void CountLaunch();

class LoadDataGame : public engine::Component {
public:
    NodeRef listResources;     ///< The resource object, carrying the rivals' list.
    SpriteRef iconAvatarNull;  ///< The avatar of a player without a picture.

    static void Describe(engine::Fields<LoadDataGame>& fields) {
        fields.Link("listResources", &LoadDataGame::listResources);
        fields.Value("iconAvatarNull", &LoadDataGame::iconAvatarNull);
    }

private:
    void OnCreate() override;
};

}  // namespace quorvane
