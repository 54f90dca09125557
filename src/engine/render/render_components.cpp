/*
 * Enters the six drawing component types in the registry, each under its class name, then the
 * shape keys, whose registration doesn't take the registry.
 */
#include "engine/render/render_components.h"

#include "engine/render/shapes.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterRenderComponents(Registry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<Camera>("Camera");
    registry.Register<Environment>("Environment");
    registry.Register<WorldBend>("WorldBend");
    registry.Register<BlobShadow>("BlobShadow");
    registry.Register<ParticleSystem>("ParticleSystem");
    RegisterShapeKeys();
}

}  // namespace engine
