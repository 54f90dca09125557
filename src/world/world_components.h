#pragma once
/// The track and world's component types, for templates to name.
namespace engine {
class Registry;
}

namespace quorvane {

/// Registers every component type of the track and its objects, and fills the global state's hook for the
/// track's resume point.
void RegisterWorldComponents(engine::Registry& registry);

}  // namespace quorvane
