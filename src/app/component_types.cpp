#include "app/game.h"
#include "engine/scene/registry.h"

namespace quorvane {

void RegisterComponentTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& registry = engine::Registry::Instance();
}

}  // namespace quorvane
