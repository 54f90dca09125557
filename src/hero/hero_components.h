#pragma once
/// Registers the hero module's component types (the hero, his camera and chaser, the coin attraction and the
/// equipment catalogue) so that templates can name them.
namespace engine {
class Registry;
}

namespace quorvane {

void RegisterHeroComponents(engine::Registry& registry);

}  // namespace quorvane
