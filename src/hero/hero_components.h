#pragma once
/// Registers the hero module's component types (the hero, his camera and chaser, the coin attraction and the
/// equipment catalogue) so that templates can name them, and fills the track's hook for the run hero's ground
/// height.
namespace engine {
class Registry;
}

namespace quorvane {

void RegisterHeroComponents(engine::Registry& registry);

}  // namespace quorvane
