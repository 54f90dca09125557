#pragma once
/// The global state's component types (start-up scenes, effect lifetimes, the debug overlay)
/// for templates, and the state hooks that the state's own helpers fill.
namespace engine {
class Registry;
}

namespace quorvane {

void RegisterStateComponents(engine::Registry& registry);

/// Fills the hooks for sounds on nodes, label texts, image switches and look tints.
void WireStateHelperHooks();

}  // namespace quorvane
