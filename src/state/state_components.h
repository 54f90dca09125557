#pragma once
/// The global state's component types (start-up scenes, effect lifetimes, the debug overlay) for templates, and the
/// hooks that the state's own helpers fill.
namespace engine {
class Registry;
}

namespace quorvane {

/// Also lends the shared sound and effect helpers to the track's and the hero's hooks.
void RegisterStateComponents(engine::Registry& registry);

/// Fills the hooks for sounds on nodes, label texts, image switches and look tints.
void WireStateHelperHooks();

}  // namespace quorvane
