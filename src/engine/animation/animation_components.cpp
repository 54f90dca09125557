/*
 * Ties the Animator class to the name "Animator" in the registry.
 */
#include "engine/animation/animation_components.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAnimationComponents(Registry& registry) { registry.Register<Animator>("Animator"); }

}  // namespace engine
