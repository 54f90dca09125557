#pragma once
/// The animation module's component types, for templates to name. The application calls this once at start.
namespace engine {

class Registry;

/// Registers "Animator".
void RegisterAnimationComponents(Registry& registry);

}  // namespace engine
