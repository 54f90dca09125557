/*
 * Tells the engine's registry which component types exist, so that templates can refer to them by
 * name. The engine's modules and the game's own add their types to one shared registry, while the
 * shape keys are registered without it. Game's constructor runs this first, because the scene it
 * loads later may name types from these modules.
 */
#include "app/game.h"
#include "engine/animation/animation_components.h"
#include "engine/audio/audio_components.h"
#include "engine/physics/physics_components.h"
#include "engine/render/render_components.h"
#include "engine/render/shapes.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_components.h"
#include "hero/hero_components.h"
#include "meta/pages/reward_pages.h"
#include "online/online_components.h"
#include "pages/pages_components.h"
#include "state/state_components.h"
#include "ui/ui_types.h"
#include "world/world_components.h"

namespace quorvane {

void RegisterComponentTypes() {
    // Shared by the whole process, so a second Game registers nothing twice.
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::Registry::Instance();
    engine::RegisterAnimationComponents(registry);
    engine::RegisterAudioComponents(registry);
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterRenderComponents(registry);
    engine::RegisterShapeKeys();
    engine::RegisterUiComponents(registry);
    RegisterUiPages(registry);
    RegisterOnlineComponents(registry);
    RegisterRewardPages(registry);
    RegisterPageComponents(registry);
    RegisterStateComponents(registry);
    RegisterWorldComponents(registry);
    RegisterHeroComponents(registry);
}

}  // namespace quorvane
