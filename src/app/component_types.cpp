#include "app/game.h"
#include "engine/animation/animation_components.h"
#include "engine/scene/registry.h"
#include "world/world_components.h"

namespace quorvane {

void RegisterComponentTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::Registry::Instance();
    engine::RegisterAnimationComponents(registry);
    RegisterWorldComponents(registry);
}

}  // namespace quorvane
